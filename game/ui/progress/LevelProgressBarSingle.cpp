/*
 * Drives one bar and two level numbers from hub signals. Awake checks the wired fields and then
 * subscribes; after that the handlers do all the work. Starting a level empties the bar without a
 * glide, while progress within it is passed on as a glide.
 */
#include "game/ui/progress/LevelProgressBarSingle.h"

#include "engine/core/DestroyNotifier.h"
#include "engine/ui/Label.h"
#include "framework/signals/Hub.h"
#include "framework/utility/extensions/RequireField.h"
#include "framework/utility/text/StringCache.h"
#include "game/ui/progress/ProgressBarUI.h"

void LevelProgressBarSingle::Awake() {
  engine::DestroyNotifier& token = LifetimeToken(_ltt);
  // All three fields are checked before any subscription, because the handlers dereference them
  // without a test.
  RequireField(*this, _progressBar, "_progressBar");
  RequireField(*this, _currentLevelText, "_currentLevelText");
  RequireField(*this, _nextLevelText, "_nextLevelText");
  Hub::GenerateLevel.Subscribe([this](LevelData*) { _progressBar->ProgressChanged(0.f, true); })
      .AddTo(token);
  Hub::LevelProgressChanged
      .Subscribe([this](float progress) { _progressBar->ProgressChanged(progress, false); })
      .AddTo(token);
  Hub::LevelGenerationCompleted
      .Subscribe([this](const LevelMetaData& metaData) {
        // The stage driver announces its levels without GenerateLevel: a new level's bar
        // starts empty all the same.
        _progressBar->ProgressChanged(0.f, true);
        // The index counts from 0: index 4 shows 5 here and 6 as the next level.
        _currentLevelText->SetText(
            Utility::StringCache::CachedString(metaData.VisualLevelIndex + 1));
        _nextLevelText->SetText(Utility::StringCache::CachedString(metaData.VisualLevelIndex + 2));
      })
      .AddTo(token);
}
