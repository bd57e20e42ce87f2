#include "game/debug/DebugButtons.h"

#include <glm/glm.hpp>
#include <string>

#include "engine/core/DestroyNotifier.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "game/debug/ForceFailLevelBtn.h"
#include "game/debug/IncrementLevelProgressBtn.h"
#include "game/ui/look/UiPlacement.h"
#include "game/ui/screens/ScreenParts.h"

namespace {

// Layout on the 1080x1920 reference canvas: two plates stacked at the right edge, a little
// above the middle, clear of the lobby's play button and the wallet.
struct Layout {
  static constexpr glm::vec2 kAnchor{1.f, 0.62f};
  static constexpr glm::vec2 kSize{250.f, 96.f};
  static constexpr float kRightMargin = 24.f;
  static constexpr float kGap = 18.f;
  static constexpr float kFontSize = 34.f;
  static constexpr glm::vec4 kPlate{0.55f, 0.12f, 0.62f, 0.85f};  // debug purple, never mistaken
};

// A captioned plate whose object carries the lifetime token too.
engine::Button& MakePlate(engine::SceneObject& canvas, std::string name, std::string_view caption,
                          float y) {
  const UiPlacement placement{Layout::kAnchor, Layout::kAnchor, glm::vec2(1.f, 0.5f),
                              glm::vec2(-Layout::kRightMargin, y), Layout::kSize};
  engine::Button& button = ScreenParts::AddButton(canvas, std::move(name), placement,
                                                  Layout::kPlate, caption, Layout::kFontSize);
  button.sceneObject().AddComponent<engine::DestroyNotifier>();
  return button;
}

}  // namespace

DebugButtons BuildDebugButtons(engine::SceneObject& canvas) {
  const float half = (Layout::kSize.y + Layout::kGap) / 2.f;
  engine::Button& fail = MakePlate(canvas, "Force Fail Level Btn", "Fail level", half);
  engine::Button& progress =
      MakePlate(canvas, "Increment Level Progress Btn", "Progress +5%", -half);

  DebugButtons made;
  made.forceFail =
      &fail.sceneObject().AddComponent<ForceFailLevelBtn>(ForceFailLevelBtn::Wiring{.button = &fail});
  made.incrementProgress = &progress.sceneObject().AddComponent<IncrementLevelProgressBtn>(
      IncrementLevelProgressBtn::Wiring{.btn = &progress});
  return made;
}
