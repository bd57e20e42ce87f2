#pragma once

#include "engine/core/Component.h"

namespace engine {
class Button;
class DestroyNotifier;
}  // namespace engine

// Debug scene button that fails the level being played: one forced fail per announced level,
// since a press disables the button until the next LevelGenerationCompleted.
class ForceFailLevelBtn final : public engine::Component {
 public:
  struct Wiring {
    engine::Button* button = nullptr;
  };

  explicit ForceFailLevelBtn(const Wiring& wiring) : _button(wiring.button) {}

  engine::DestroyNotifier* _ltt = nullptr;  // its own object's token when left unset

  engine::Button* Button() const { return _button; }
  void OnFailLevelClick();

 protected:
  void Awake() override;

 private:
  engine::Button* _button;
};
