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
  engine::SceneObject* _offState = nullptr;  // the off look, active exactly when off
  engine::Image* _onState = nullptr;         // the on look, enabled exactly when on
  engine::Button* _button = nullptr;

  void SetState(bool state);
  bool State() const { return _state; }
  engine::Subject<>& OnClick();

 private:
  bool _state = false;
};
