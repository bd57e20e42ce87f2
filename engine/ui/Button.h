#pragma once

#include <glm/glm.hpp>
#include <string>
#include <utility>

#include "engine/core/Component.h"
#include "engine/core/Subject.h"

namespace engine {

class Graphic;

// A pressable element: a click is a pointer press and release over the button (over its
// graphic or any graphic below it in the hierarchy) while it is interactable, that is its own
// switch on and every group above it interactable. Listeners subscribe to OnClick. The tint
// multiplies the target graphic's colour when drawn: the disabled one while its own switch is
// off (opaque by default: a spent button is dimmed, never see-through), the pressed one while a
// finger holds it; a group that is not interactable (a screen still fading in) leaves it as it
// is. A held button is also drawn shrunk by its pressed scale, with what lies on it.
class Button final : public Component {
 public:
  struct Tints {
    glm::vec4 normal{1.f};
    glm::vec4 pressed{0.78f, 0.78f, 0.78f, 1.f};
    glm::vec4 disabled{0.7f, 0.7f, 0.7f, 1.f};
  };
  // How it answers a finger: the tints and the scale it is drawn at while held, in (0, 1].
  struct Look {
    Tints tints;
    float pressedScale = 0.94f;
  };

  Subject<>& OnClick() { return _onClick; }

  bool Interactable() const { return _interactable; }
  void SetInteractable(bool interactable) { _interactable = interactable; }
  // Own switch, enabled, active, and every group above interactable.
  bool IsInteractable() const;

  const Tints& GetTints() const { return _look.tints; }
  void SetTints(const Tints& tints) { _look.tints = tints; }
  glm::vec4 Tint() const;  // the tint for the current state
  float PressedScale() const { return _look.pressedScale; }
  void SetPressedScale(float scale);  // in (0, 1]; 1 does not shrink
  void SetLook(const Look& look);
  bool IsPressed() const { return _pressed; }

  Graphic* TargetGraphic() const;  // the graphic on the button's own object

  // The outside link a click opens now (through Application::OpenURL), empty when it opens none.
  // Whoever makes the click open one says so here beforehand: a host that may open a link only
  // inside the player's own press (a browser page) opens it from the press's event, before the
  // frame that clicks.
  const std::string& Link() const { return _link; }
  void SetLink(std::string url) { _link = std::move(url); }

  // Publishes OnClick when interactable, as a click through the event system does.
  void Click();

 private:
  friend class UiEventSystem;
  void SetPressed(bool pressed) { _pressed = pressed; }

  Subject<> _onClick;
  Look _look;
  std::string _link;
  bool _interactable = true;
  bool _pressed = false;
};

}  // namespace engine
