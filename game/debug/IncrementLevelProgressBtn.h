#pragma once

#include "engine/core/Component.h"

namespace engine {
class Button;
class DestroyNotifier;
}  // namespace engine

// Debug scene button that moves the level's progress on by a twentieth per press, up to 1,
// through the same signal the game's progress takes. GenerateLevel starts it from 0 again.
class IncrementLevelProgressBtn final : public engine::Component {
 public:
  static constexpr float kStep = 0.05f;

  struct Wiring {
    engine::Button* btn = nullptr;
  };

  explicit IncrementLevelProgressBtn(const Wiring& wiring) : _btn(wiring.btn) {}

  engine::DestroyNotifier* _ltt = nullptr;  // its own object's token when left unset

  engine::Button* Btn() const { return _btn; }

  float CurrentProgress() const { return _currentProgress; }
  // Nothing once the progress is 1; otherwise one step on, limited to 1, then published.
  void IncrementLevelProgress();

 protected:
  void Awake() override;

 private:
  engine::Button* _btn;
  float _currentProgress = 0.f;
};
