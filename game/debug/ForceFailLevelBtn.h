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
  explicit ForceFailLevelBtn(engine::Button* button = nullptr) : _button(button) {}

  engine::Button* _button = nullptr;
  engine::DestroyNotifier* _ltt = nullptr;  // its own object's token when left unset

  void OnFailLevelClick();

 protected:
  void Awake() override;
};
