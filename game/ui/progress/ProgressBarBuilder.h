#pragma once

#include <glm/glm.hpp>

#include "game/ui/look/UiPalette.h"
#include "game/ui/look/UiPlacement.h"

namespace engine {
class Image;
class SceneObject;
class Template;
}  // namespace engine

class LevelProgressBarSegmented;
class LevelProgressBarSingle;
class ProgressBarUI;

// The bars, built in code on the reference canvas. Every builder makes one new child of
// `parent` (active, created at once when the parent is active in the hierarchy, otherwise at
// the parent's first activation) and returns the piece's component. Layout numbers are named
// in ProgressBarLayout.
namespace ProgressBarLayout {

// The single level bar: a pill-shaped track between two level-number discs, under the level
// label at the top of the screen.
inline const UiPlacement kLevelBar = UiPlacement::At({0.5f, 1.f}, {0.f, -250.f}, {720.f, 96.f});
inline constexpr float kBadgeDiameter = 96.f;  // level-number discs at the bar's ends
inline constexpr float kBadgeFontSize = 44.f;
inline constexpr float kTrackHeight = 40.f;
inline constexpr float kTrackInset = 6.f;          // fill inside the track
inline constexpr float kLevelBarFillSpeed = 0.5f;  // fill units per second

// The segmented level bar: a row of rounded cells in the same place.
inline const UiPlacement kSegmentedBar = UiPlacement::At({0.5f, 1.f}, {0.f, -250.f}, {720.f, 44.f});
inline constexpr float kSegmentSpacing = 10.f;
inline constexpr float kSegmentFillSpeed = 4.f;

// A gauge: a rounded track with a fill, for the HUD's speed and fever.
inline const UiPlacement kGauge = UiPlacement::At({0.5f, 0.f}, {0.f, 260.f}, {640.f, 48.f});

}  // namespace ProgressBarLayout

struct ProgressBarColors {
  glm::vec4 track = UiPalette::kTrack;
  glm::vec4 fill = UiPalette::kFill;
};

namespace ProgressBarBuilder {

// A horizontal bar: a rounded track with a rounded fill image cut from the left, fill 0.
ProgressBarUI& BuildProgressBar(engine::SceneObject& parent, const UiPlacement& placement,
                                float fillSpeed, const ProgressBarColors& colors = {});

// A gauge the HUD drives itself: the same track and fill without a bar component; returns the
// fill image (horizontal fill from the left, amount 0).
engine::Image& BuildGauge(engine::SceneObject& parent,
                          const UiPlacement& placement = ProgressBarLayout::kGauge,
                          const ProgressBarColors& colors = {.fill = UiPalette::kGaugeFill});

// The single level bar with its two level numbers; it follows the hub by itself.
LevelProgressBarSingle& BuildLevelProgressBar(
    engine::SceneObject& parent, const UiPlacement& placement = ProgressBarLayout::kLevelBar);

// The segmented level bar of `totalStages` cells; its segments come from the generic pooler
// (which must be registered when the first level is announced) with SegmentTemplate().
LevelProgressBarSegmented& BuildSegmentedLevelProgressBar(
    engine::SceneObject& parent, int totalStages,
    const UiPlacement& placement = ProgressBarLayout::kSegmentedBar);

// The pooled segment cell the segmented bar uses: a rounded track and fill with a
// ProgressBarSegment. Lives for the whole process (pools key on its address).
const engine::Template& SegmentTemplate();

}  // namespace ProgressBarBuilder
