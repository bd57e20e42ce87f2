#pragma once

#include "engine/core/Component.h"
#include "engine/core/Subscription.h"
#include "framework/signals/Signal.h"

namespace engine {
class Button;
class SceneObject;
}  // namespace engine

// One star of the rate-us row: lit or unlit, and reporting its position when pressed.
class StarButton final : public engine::Component {
 public:
  struct Wiring {
    engine::SceneObject* enabledGO = nullptr;   // the lit star
    engine::SceneObject* disabledGO = nullptr;  // the unlit star
    engine::Button* button = nullptr;
  };

  explicit StarButton(const Wiring& wiring)
      : _enabledGO(wiring.enabledGO), _disabledGO(wiring.disabledGO), _button(wiring.button) {}

  engine::Button* Button() const { return _button; }

  int Index() const { return _index; }
  bool IsLit() const { return _state; }

  void Init(int index, Signal<int>* onPressed);
  // Shows the lit or unlit star; with sendEvent, then reports the index.
  void ToggleState(bool state, bool sendEvent);

 protected:
  void Awake() override;

 private:
  engine::SceneObject* _enabledGO;
  engine::SceneObject* _disabledGO;
  engine::Button* _button;
  int _index = 0;
  Signal<int>* _onPressed = nullptr;  // the screen's, which outlives its stars
  bool _state = false;
  engine::Subscription _click;  // its own button's, ending with the star
};
