#pragma once

#include <glm/glm.hpp>
#include <string>
#include <string_view>

#include "game/ui/look/UiPlacement.h"

namespace engine {
class Button;
class Label;
class SceneObject;
class UiRect;
}  // namespace engine
class ABCanvasFader;

// Colours of the screens' own pieces (the wallet's and bars' are in UiPalette), RGBA in [0, 1].
namespace ScreenPalette {
inline constexpr glm::vec4 kPlay{0.30f, 0.80f, 0.33f, 1.f};       // play and continue
inline constexpr glm::vec4 kRestart{1.f, 0.62f, 0.15f, 1.f};      // the fail screen's retry
inline constexpr glm::vec4 kSecondary{0.27f, 0.42f, 0.85f, 1.f};  // back to the lobby
inline constexpr glm::vec4 kDim{0.04f, 0.05f, 0.10f, 0.62f};      // behind result screens
inline constexpr glm::vec4 kTitle{1.f, 0.93f, 0.45f, 1.f};        // a won level's title
inline constexpr glm::vec4 kFailTitle{1.f, 0.47f, 0.42f, 1.f};    // a failed level's: not a win
inline constexpr glm::vec4 kInvisible{0.f, 0.f, 0.f, 0.f};        // touch blockers
}  // namespace ScreenPalette

// Building blocks the screens' looks share.
namespace ScreenParts {

// A full-size child of `canvas` for one screen, with the lifetime token its component's
// subscriptions end with; it is switched off, so that the component added to it is created
// only when the builder has set it up and switches the object on.
engine::SceneObject& ScreenObject(engine::SceneObject& canvas, std::string name);

// A full-size child of `parent`, named "Root": what a screen shows and hides.
engine::SceneObject& RootUnder(engine::SceneObject& parent);

// A full-size child of `parent` whose UiRect stands for the screen's safe area: where a
// screen's corners and edges are laid out. `parent` must cover the whole canvas.
engine::SceneObject& SafeAreaUnder(engine::SceneObject& parent);

// A rounded, pressable plate with a centred caption; the caption is not a pointer target, so
// a press anywhere on the plate is the button's.
engine::Button& AddButton(engine::SceneObject& parent, std::string name,
                          const UiPlacement& placement, glm::vec4 color, std::string_view caption,
                          float fontSize);

// A plain label on a child of its own.
engine::Label& AddText(engine::SceneObject& parent, std::string name, const UiPlacement& placement,
                       float fontSize, glm::vec4 color);

// The "Level N" label in the safe area's top-left corner, where the lobby and the run's HUD
// both show it, so the number stays put as one screen gives way to the other.
engine::Label& AddCornerLevelLabel(engine::SceneObject& safeArea);

// A full-size, invisible pointer target: touches there reach nothing below it.
engine::SceneObject& AddTouchBlocker(engine::SceneObject& parent, std::string name);

// A button that pulses gently while its object is shown.
void AddPulse(engine::Button& button, float scale, float seconds);

// A screen's fader on `owner`: shows `root` with B (switched on, fading in over
// `fadeInSeconds`) and hides it with A (switched off at once, so a hidden screen never lingers
// over the next one). `root` gets the UI group the fader drives.
ABCanvasFader& AddScreenFader(engine::SceneObject& owner, engine::SceneObject& root,
                              float fadeInSeconds);

}  // namespace ScreenParts
