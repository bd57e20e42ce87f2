#pragma once

#include "engine/core/Component.h"
#include "engine/core/Subject.h"

namespace engine {
class Button;
class Image;
class SceneObject;
}  // namespace engine

// An on/off button that keeps no state of its own: its owner sets the look it shows. On means
// the feature is enabled.
class DisabledStateBtn final : public engine::Component {
 public:
  struct Wiring {
    engine::SceneObject* offState = nullptr;  // the off look, active exactly when off
    engine::Image* onState = nullptr;         // the on look, enabled exactly when on
    engine::Button* button = nullptr;
  };

  explicit DisabledStateBtn(const Wiring& wiring)
      : _offState(wiring.offState), _onState(wiring.onState), _button(wiring.button) {}

  engine::SceneObject* OffState() const { return _offState; }
  engine::Image* OnState() const { return _onState; }
  engine::Button* Button() const { return _button; }

  void SetState(bool state);
  bool State() const { return _state; }
  engine::Subject<>& OnClick();

 protected:
  void Awake() override;

 private:
  engine::SceneObject* _offState;
  engine::Image* _onState;
  engine::Button* _button;
  bool _state = false;
};
