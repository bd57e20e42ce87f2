/*
 * Turns the level's progress into a whole number of full segments and passes it to the row. The
 * row gets its segments when level generation completes, shows progress from then on, and gives
 * them up on Cleanup. Progress announced while the row is empty changes nothing.
 */
#include "game/ui/progress/LevelProgressBarSegmented.h"

#include <cmath>
#include <limits>

#include "engine/core/DestroyNotifier.h"
#include "framework/signals/Hub.h"
#include "framework/utility/extensions/RequireField.h"
#include "game/ui/progress/ProgressBarMultiSegmentUI.h"

// Rounds down, so a segment fills only once its whole share is done: 5 stages at 0.5 give 2.5,
// hence 2. NaN fails the first test and gives 0.
int LevelProgressBarSegmented::FullSegments(int totalStages, float progress) {
  const float full = std::floor(static_cast<float>(totalStages) * progress);
  // Out-of-range floats have no integer value; a count beyond the row fills it whole anyway.
  if (!(full > static_cast<float>(std::numeric_limits<int>::min()))) return 0;
  // The int maximum rounds up to 2^31 as a float, which no longer fits an int, so equality must be
  // caught too.
  if (full >= static_cast<float>(std::numeric_limits<int>::max()))
    return std::numeric_limits<int>::max();
  return static_cast<int>(full);
}

void LevelProgressBarSegmented::Awake() {
  engine::DestroyNotifier& token = LifetimeToken(_ltt);
  RequireField(*this, _progressBar, "_progressBar");
  Hub::Cleanup.Subscribe([this] { _progressBar->ResetSegments(); }).AddTo(token);
  Hub::LevelProgressChanged
      .Subscribe([this](float progress) {
        _progressBar->FillFirst(FullSegments(_totalStages, progress), false, false);
      })
      .AddTo(token);
  Hub::LevelGenerationCompleted
      .Subscribe([this](const LevelMetaData&) {
        _progressBar->SetSegmentCount(_totalStages);
        _progressBar->FillFirst(0, true, true);
      })
      .AddTo(token);
}
