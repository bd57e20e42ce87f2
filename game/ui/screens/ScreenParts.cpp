/*
 * Builds the pieces that screens are put together from. A builder starts with ScreenObject, which
 * comes back switched off, puts a root and a safe area below it, fills these with texts and
 * buttons, adds a fader and its own component, and then switches the object on. The functions keep
 * no state of their own; what they create lives on the scene objects they are given.
 */
#include "game/ui/screens/ScreenParts.h"

#include "engine/core/DestroyNotifier.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/SafeArea.h"
#include "engine/ui/UiGroup.h"
#include "engine/ui/UiRect.h"
#include "game/ui/look/UiPalette.h"
#include "game/ui/screens/PauseTweenersOnState.h"
#include "game/ui/tweeners/ABCanvasFader.h"

namespace ScreenParts {
namespace {
constexpr float kButtonCornerRadius = 48.f;
constexpr float kShineInset = 10.f;
// The shine covers the plate's upper half, inset by 10 at the left, right and top. The negative
// size shrinks the anchored span, and the shift of -5 keeps the lower edge on the plate's middle:
// on a 600 by 180 plate it is 580 by 80, from height 90 to 170.
const UiPlacement kButtonShine{.anchorMin = {0.f, 0.5f},
                               .anchorMax = {1.f, 1.f},
                               .position = {0.f, -0.5f * kShineInset},
                               .size = {-2.f * kShineInset, -kShineInset}};
constexpr glm::vec4 kShineColor{1.f, 1.f, 1.f, 0.16f};
const UiPlacement kCornerLevelLabel = UiPlacement::At({0.f, 1.f}, {40.f, -60.f}, {440.f, 110.f});
constexpr float kCornerLevelFontSize = 80.f;
}  // namespace

engine::SceneObject& ScreenObject(engine::SceneObject& canvas, std::string name) {
  engine::SceneObject& screen =
      UiBuilder::CreateRect(canvas, std::move(name), UiPlacement::Fill()).sceneObject();
  // Switched off before any component is added, so their creation steps wait until the builder has
  // wired everything and calls SetActive(true). A builder that leaves out that call gets a screen
  // that does not start.
  screen.SetActive(false);
  screen.AddComponent<engine::DestroyNotifier>();
  return screen;
}

engine::SceneObject& RootUnder(engine::SceneObject& parent) {
  return UiBuilder::CreateRect(parent, "Root", UiPlacement::Fill()).sceneObject();
}

engine::SceneObject& SafeAreaUnder(engine::SceneObject& parent) {
  engine::UiRect& rect = UiBuilder::CreateRect(parent, "Safe Area", UiPlacement::Fill());
  rect.sceneObject().AddComponent<engine::SafeArea>();
  return rect.sceneObject();
}

engine::Button& AddButton(engine::SceneObject& parent, std::string name,
                          const UiPlacement& placement, glm::vec4 color, std::string_view caption,
                          float fontSize) {
  engine::SceneObject& plate =
      UiBuilder::CreateRect(parent, std::move(name), placement).sceneObject();
  engine::Image& image =
      UiBuilder::AddImage(plate, engine::ImageShape::RoundedRect, color, /*raycastTarget=*/true);
  image.SetCornerRadius(kButtonCornerRadius);
  // A lighter upper half gives an opaque plate the glossy relief of a pressable button (on a
  // see-through plate it would read as a stripe).
  if (color.a >= 1.f) {
    engine::UiRect& shine = UiBuilder::CreateRect(plate, "Shine", kButtonShine);
    // The radius shrinks with the inset, 48 - 10 = 38, so the shine's corners run parallel to the
    // plate's.
    UiBuilder::AddImage(shine.sceneObject(), engine::ImageShape::RoundedRect, kShineColor)
        .SetCornerRadius(kButtonCornerRadius - kShineInset);
  }
  engine::Label& label = AddText(plate, "Caption", UiPlacement::Fill(), fontSize, UiPalette::kText);
  label.SetText(caption);
  return plate.AddComponent<engine::Button>();
}

engine::Label& AddText(engine::SceneObject& parent, std::string name, const UiPlacement& placement,
                       float fontSize, glm::vec4 color) {
  engine::SceneObject& object =
      UiBuilder::CreateRect(parent, std::move(name), placement).sceneObject();
  return UiBuilder::AddLabel(object, fontSize, color, engine::TextAlignment::Center);
}

engine::Label& AddCornerLevelLabel(engine::SceneObject& safeArea) {
  engine::Label& level =
      AddText(safeArea, "Level", kCornerLevelLabel, kCornerLevelFontSize, UiPalette::kText);
  // AddText centres its text; left alignment keeps the label's start in place as the level number
  // gets longer.
  level.SetAlignment(engine::TextAlignment::Left);
  return level;
}

engine::SceneObject& AddTouchBlocker(engine::SceneObject& parent, std::string name) {
  engine::SceneObject& blocker =
      UiBuilder::CreateRect(parent, std::move(name), UiPlacement::Fill()).sceneObject();
  // The image is there to be hit, not seen: being a raycast target is what makes it take touches.
  UiBuilder::AddImage(blocker, engine::ImageShape::Solid, ScreenPalette::kInvisible,
                      /*raycastTarget=*/true);
  return blocker;
}

void AddPulse(engine::Button& button, float scale, float seconds) {
  engine::SceneObject& object = button.sceneObject();
  auto& pulse = object.AddComponent<engine::TweenAnimation>();
  pulse.property = engine::TweenProperty::Scale;
  pulse.endValue = glm::vec3(scale, scale, 1.f);
  pulse.duration = seconds;
  pulse.ease = engine::Ease::InOutSine;
  pulse.loops = -1;
  // Yoyo plays the scale up and then back, so a full pulse lasts twice the duration: 0.6 seconds
  // one way gives 1.2.
  pulse.loopType = engine::LoopType::Yoyo;
  object.AddComponent<PauseTweenersOnState>(PauseTweenersOnState::Wiring{.animation = &pulse});
}

ABCanvasFader& AddScreenFader(engine::SceneObject& owner, engine::SceneObject& root,
                              float fadeInSeconds) {
  auto& group = root.AddComponent<engine::UiGroup>();
  // The fader goes on the owner because state A switches the root off, and a fader on the root
  // would go off with it. Speeds are the inverse of the time, so 0.25 seconds gives 4 per second,
  // for fading out as well as in; the time must not be zero.
  return owner.AddComponent<ABCanvasFader>(
      ABCanvasFader::Wiring{.cg = &group,
                            .cgGO = &root,
                            .disableGOOnA = true,
                            .blockStateA = false,
                            .enableGOOnB = true,
                            .blockStateB = true,
                            .durationSpeedToA = 1.f / fadeInSeconds,  // alpha units per second
                            .durationSpeedToB = 1.f / fadeInSeconds});
}

}  // namespace ScreenParts
