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
  ProgressBarUI* _progressBar = nullptr;       // content
  engine::Label* _currentLevelText = nullptr;  // content
  engine::Label* _nextLevelText = nullptr;     // content
  engine::DestroyNotifier* _ltt = nullptr;     // the token on this object when unset

 protected:
  void Awake() override;
};
