/*
 * Assembles progress bars and gauges from scene objects, images and labels. AddTrackAndFill makes
 * the look common to them all; AddBar adds the component that moves the fill, and BuildGauge
 * leaves that to its caller. The two level bars are put together on an inactive root, which is
 * activated once the components are wired and the lifetime token is set. The segmented bar starts
 * with no cells: its row takes them later from the pool of SegmentTemplate, whose objects
 * BuildSegment furnishes.
 */
#include "game/ui/progress/ProgressBarBuilder.h"

#include "engine/core/DestroyNotifier.h"
#include "engine/core/Scene.h"
#include "engine/core/Template.h"
#include "engine/ui/HorizontalLayout.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiRect.h"
#include "game/ui/progress/LevelProgressBarSegmented.h"
#include "game/ui/progress/LevelProgressBarSingle.h"
#include "game/ui/progress/ProgressBarMultiSegmentUI.h"
#include "game/ui/progress/ProgressBarSegment.h"
#include "game/ui/progress/ProgressBarUI.h"

namespace {

using namespace ProgressBarLayout;

// A pill-shaped track on `object` (which has its UiRect) and its fill as a child; returns the
// fill image, empty.
engine::Image& AddTrackAndFill(engine::SceneObject& object, float height,
                               const ProgressBarColors& colors) {
  auto& track = UiBuilder::AddImage(object, engine::ImageShape::RoundedRect, colors.track);
  // Half the height rounds the ends fully: a 40-unit track gets a radius of 20.
  track.SetCornerRadius(height * 0.5f);
  engine::UiRect& fillRect = UiBuilder::CreateRect(object, "Fill", UiPlacement::Fill(kTrackInset));
  auto& fill =
      UiBuilder::AddImage(fillRect.sceneObject(), engine::ImageShape::RoundedRect, colors.fill);
  // The inset comes off the radius as well, so the fill keeps round ends parallel to the track's:
  // 20 - 6 = 14, half of its 28-unit height. The height must therefore exceed twice the inset.
  fill.SetCornerRadius(height * 0.5f - kTrackInset);
  fill.SetFill(engine::FillMethod::Horizontal);
  fill.SetFillAmount(0.f);
  return fill;
}

// The object must already have its UiRect. The bar component keeps a pointer to the fill image,
// which lives on a child of the same object.
ProgressBarUI& AddBar(engine::SceneObject& object, float height, float fillSpeed,
                      const ProgressBarColors& colors) {
  engine::Image& fill = AddTrackAndFill(object, height, colors);
  return object.AddComponent<ProgressBarUI>(
      ProgressBarUI::Wiring{.fillImage = &fill, .fillSpeed = fillSpeed});
}

// A gold disc with a level number, at one end (anchor x 0 or 1) of the bar.
engine::Label& AddLevelBadge(engine::SceneObject& parent, const char* name, float anchorX) {
  engine::UiRect& badge = UiBuilder::CreateRect(
      parent, name, UiPlacement::At({anchorX, 0.5f}, glm::vec2(0.f), glm::vec2(kBadgeDiameter)));
  // At() puts the pivot on the anchor, here 0 or 1 across, which would set the disc wholly inside
  // the bar's end. Centring the pivot makes the disc straddle that end.
  badge.SetPivot(glm::vec2(0.5f));
  UiBuilder::AddImage(badge.sceneObject(), engine::ImageShape::Circle, UiPalette::kBadge);
  engine::UiRect& text = UiBuilder::CreateRect(badge.sceneObject(), "Number", UiPlacement::Fill());
  return UiBuilder::AddLabel(text.sceneObject(), kBadgeFontSize, UiPalette::kTextOnBadge,
                             engine::TextAlignment::Center);
}

void BuildSegment(engine::SceneObject& root) {
  // The rectangle comes first because the track and fill are built on it. The height matches the
  // one the corner radii are computed from; the width is only a starting value, as the row's
  // layout expands widths.
  root.AddComponent<engine::UiRect>().SetSizeDelta({100.f, kSegmentedBar.size.y});
  ProgressBarUI& bar = AddBar(root, kSegmentedBar.size.y, kSegmentFillSpeed, {});
  root.AddComponent<ProgressBarSegment>(ProgressBarSegment::Wiring{.progressBar = &bar});
}

}  // namespace

namespace ProgressBarBuilder {

// The corner radii use placement.size.y as the bar's height, so the vertical anchors must
// coincide. With stretched anchors, that value would be a difference from the parent's height.
ProgressBarUI& BuildProgressBar(engine::SceneObject& parent, const UiPlacement& placement,
                                float fillSpeed, const ProgressBarColors& colors) {
  engine::UiRect& rect = UiBuilder::CreateRect(parent, "Progress Bar", placement);
  return AddBar(rect.sceneObject(), placement.size.y, fillSpeed, colors);
}

// Corner radii depend on placement.size.y here too, so the same condition on the anchors holds.
engine::Image& BuildGauge(engine::SceneObject& parent, const UiPlacement& placement,
                          const ProgressBarColors& colors) {
  engine::UiRect& rect = UiBuilder::CreateRect(parent, "Gauge", placement);
  return AddTrackAndFill(rect.sceneObject(), placement.size.y, colors);
}

LevelProgressBarSingle& BuildLevelProgressBar(engine::SceneObject& parent,
                                              const UiPlacement& placement) {
  engine::SceneObject& root =
      UiBuilder::CreateRect(parent, "Level Progress", placement).sceneObject();
  root.SetActive(false);  // every field set before the component is created
  // The track runs between the two discs' centres; the discs draw over its ends.
  const UiPlacement track{
      {0.f, 0.5f}, {1.f, 0.5f}, glm::vec2(0.5f), glm::vec2(0.f), {-kBadgeDiameter, kTrackHeight}};
  // The track's negative width is taken off the parent's: 720 - 96 = 624, one disc radius less at
  // each end. The track is created before the discs, which puts it beneath them.
  ProgressBarUI& bar = BuildProgressBar(root, track, kLevelBarFillSpeed);
  auto& token = root.AddComponent<engine::DestroyNotifier>();
  // Braced initialisers run in order, so the current level's disc is created before the next
  // level's.
  auto& levelBar = root.AddComponent<LevelProgressBarSingle>(
      LevelProgressBarSingle::Wiring{.progressBar = &bar,
                                     .currentLevelText = &AddLevelBadge(root, "Current Level", 0.f),
                                     .nextLevelText = &AddLevelBadge(root, "Next Level", 1.f)});
  // Set while the root is still inactive, because Awake reads the token when it subscribes.
  levelBar._ltt = &token;
  root.SetActive(true);
  return levelBar;
}

LevelProgressBarSegmented& BuildSegmentedLevelProgressBar(engine::SceneObject& parent,
                                                          int totalStages,
                                                          const UiPlacement& placement) {
  engine::SceneObject& root =
      UiBuilder::CreateRect(parent, "Level Progress Segments", placement).sceneObject();
  // Keeps Awake from running until the row, the token and the level bar are all in place.
  root.SetActive(false);
  auto& layout = root.AddComponent<engine::HorizontalLayout>();
  layout.SetSpacing(kSegmentSpacing);
  layout.SetExpandWidth(true);
  layout.SetControlHeight(true);
  // The content is the root's own transform, so the pooled cells become direct children of the
  // object that carries the layout.
  auto& row = root.AddComponent<ProgressBarMultiSegmentUI>(ProgressBarMultiSegmentUI::Wiring{
      .segmentTemplate = &SegmentTemplate(), .content = &root.transform()});
  auto& token = root.AddComponent<engine::DestroyNotifier>();
  auto& levelBar = root.AddComponent<LevelProgressBarSegmented>(
      LevelProgressBarSegmented::Wiring{.progressBar = &row, .totalStages = totalStages});
  levelBar._ltt = &token;
  root.SetActive(true);
  return levelBar;
}

// The local static is constructed on the first call and the same object is returned ever after, so
// all segmented bars share one pool of cells.
const engine::Template& SegmentTemplate() {
  static const engine::Template segment("Progress Segment", BuildSegment);
  return segment;
}

}  // namespace ProgressBarBuilder
