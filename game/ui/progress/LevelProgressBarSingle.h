#pragma once

#include "engine/core/Component.h"

namespace engine {
class DestroyNotifier;
class Label;
}  // namespace engine

class ProgressBarUI;

// The level's progress as one bar between the current and the next level number. When created
// it subscribes, for its own lifetime and in this order: GenerateLevel (bar emptied at once),
// LevelProgressChanged (bar glides to the progress), LevelGenerationCompleted (bar emptied at
// once, as the stage driver publishes no GenerateLevel; the labels show the shown level number
// and the one after it).
class LevelProgressBarSingle : public engine::Component {
 public:
  struct Wiring {
    ProgressBarUI* progressBar = nullptr;
    engine::Label* currentLevelText = nullptr;
    engine::Label* nextLevelText = nullptr;
  };

  explicit LevelProgressBarSingle(const Wiring& wiring)
      : _progressBar(wiring.progressBar),
        _currentLevelText(wiring.currentLevelText),
        _nextLevelText(wiring.nextLevelText) {}

  engine::DestroyNotifier* _ltt = nullptr;  // the token on this object when unset

  ProgressBarUI* ProgressBar() const { return _progressBar; }
  engine::Label* CurrentLevelText() const { return _currentLevelText; }
  engine::Label* NextLevelText() const { return _nextLevelText; }

 protected:
  void Awake() override;

 private:
  ProgressBarUI* _progressBar;
  engine::Label* _currentLevelText;
  engine::Label* _nextLevelText;
};
