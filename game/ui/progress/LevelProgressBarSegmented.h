#pragma once

#include "engine/core/Component.h"

namespace engine {
class DestroyNotifier;
}

class ProgressBarMultiSegmentUI;

// The level's progress as a row of _totalStages segments, floor(_totalStages x progress) of
// them full. When created it subscribes, for its own lifetime and in this order: Cleanup (the
// segments go back to their pool), LevelProgressChanged (segments glide full or empty),
// LevelGenerationCompleted (a fresh, empty row of _totalStages segments).
class LevelProgressBarSegmented : public engine::Component {
 public:
  struct Wiring {
    ProgressBarMultiSegmentUI* progressBar = nullptr;
    int totalStages = 0;  // segments in the row
  };

  explicit LevelProgressBarSegmented(const Wiring& wiring)
      : _progressBar(wiring.progressBar), _totalStages(wiring.totalStages) {}

  engine::DestroyNotifier* _ltt = nullptr;  // the token on this object when unset

  ProgressBarMultiSegmentUI* ProgressBar() const { return _progressBar; }

  // How many segments are full at `progress`, as the row shows it.
  static int FullSegments(int totalStages, float progress);

 protected:
  void Awake() override;

 private:
  ProgressBarMultiSegmentUI* _progressBar;
  int _totalStages;
};
