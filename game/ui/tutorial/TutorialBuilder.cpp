#include "game/ui/tutorial/TutorialBuilder.h"

#include <glm/glm.hpp>
#include <string>
#include <utility>

#include "engine/core/DestroyNotifier.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiRect.h"
#include "game/ui/look/UiPalette.h"
#include "game/ui/look/UiPlacement.h"
#include "game/ui/tutorial/MergeTutorial.h"
#include "game/ui/tutorial/MovingTutorial.h"

namespace {

// Layout on the 1080x1920 reference canvas. The merge hint's markers and finger all sit at the
// canvas centre with the same placement and are moved by their transforms, so equal local
// positions are equal screen positions. The steering hint's track lies across the lower third.
struct Layout {
  static constexpr glm::vec2 kCentre{0.5f};
  static constexpr glm::vec2 kMarkerSize{110.f};
  static constexpr glm::vec2 kFingerSize{170.f};
  static constexpr glm::vec2 kTrackAnchor{0.5f, 0.3f};
  static constexpr glm::vec2 kTrackSize{700.f, 24.f};
  static constexpr float kSwingHalfWidth = 320.f;  // the steering finger's ends, from the middle
  static constexpr glm::vec4 kMarker{1.f, 1.f, 1.f, 0.45f};
  static constexpr glm::vec4 kFinger{1.f, 1.f, 1.f, 1.f};
  static constexpr glm::vec4 kTrack{1.f, 1.f, 1.f, 0.35f};
  static constexpr int kMarkers = 2;  // the two bodies; the configured path is empty
};

engine::Image& AddPiece(engine::SceneObject& parent, std::string name, glm::vec2 anchor,
                        glm::vec2 size, engine::ImageShape shape, glm::vec4 color) {
  engine::UiRect& rect =
      UiBuilder::CreateRect(parent, std::move(name), UiPlacement::At(anchor, glm::vec2(0.f), size));
  return UiBuilder::AddImage(rect.sceneObject(), shape, color);
}

}  // namespace

MergeTutorial& BuildMergeTutorial(engine::SceneObject& canvas, engine::Camera& mainCamera,
                                  engine::Button* startButton) {
  engine::SceneObject& top =
      UiBuilder::CreateRect(canvas, "Merge Tutorial", UiPlacement::Fill()).sceneObject();
  // Built switched off, so the hint is created with every reference in place.
  top.SetActive(false);
  top.AddComponent<engine::DestroyNotifier>();
  engine::SceneObject& overlay =
      UiBuilder::CreateRect(top, "Overlay", UiPlacement::Fill()).sceneObject();
  overlay.SetActive(false);
  MergeTutorial::Wiring wiring{
      .MainCamera = &mainCamera, .tutorialRoot = &overlay, .startButton = startButton};
  for (int i = 0; i < Layout::kMarkers; ++i)
    wiring.fingerPoints.push_back(&AddPiece(overlay, "Marker " + std::to_string(i), Layout::kCentre,
                                            Layout::kMarkerSize, engine::ImageShape::Circle,
                                            Layout::kMarker));
  wiring.pointer = &AddPiece(overlay, "Finger", Layout::kCentre, Layout::kFingerSize,
                             engine::ImageShape::Finger, Layout::kFinger);
  auto& tutorial = top.AddComponent<MergeTutorial>(std::move(wiring));
  top.SetActive(true);
  return tutorial;
}

MovingTutorial& BuildMovingTutorial(engine::SceneObject& parent) {
  engine::SceneObject& top =
      UiBuilder::CreateRect(parent, "Moving Tutorial", UiPlacement::Fill()).sceneObject();
  top.SetActive(false);
  engine::SceneObject& overlay =
      UiBuilder::CreateRect(top, "Overlay", UiPlacement::Fill()).sceneObject();
  AddPiece(overlay, "Track", Layout::kTrackAnchor, Layout::kTrackSize,
           engine::ImageShape::RoundedRect, Layout::kTrack);
  const auto point = [&](std::string name, float x) -> engine::Transform& {
    engine::UiRect& rect = UiBuilder::CreateRect(
        overlay, std::move(name),
        UiPlacement::At(Layout::kTrackAnchor, glm::vec2(0.f), glm::vec2(0.f)));
    rect.transform().SetLocalPosition({x, 0.f, 0.f});
    return rect.transform();
  };
  engine::Transform& left = point("Left Point", -Layout::kSwingHalfWidth);
  engine::Transform& right = point("Right Point", Layout::kSwingHalfWidth);
  engine::Transform& finger = AddPiece(overlay, "Finger", Layout::kTrackAnchor, Layout::kFingerSize,
                                       engine::ImageShape::Finger, Layout::kFinger)
                                  .transform();
  auto& tutorial = top.AddComponent<MovingTutorial>(MovingTutorial::Wiring{
      .tutorialRoot = &overlay, .pointer = &finger, .leftPoint = &left, .rightPoint = &right});
  top.SetActive(true);
  return tutorial;
}
