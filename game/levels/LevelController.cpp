#include "game/levels/LevelController.h"

#include <stdexcept>
#include <string>

#include "engine/core/DestroyNotifier.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/StaticService.h"
#include "framework/pooling/PoolingExt.h"
#include "framework/signals/Hub.h"
#include "framework/signals/SignalExt.h"
#include "framework/utility/extensions/EngineExt.h"
#include "framework/utility/extensions/RequireField.h"
#include "game/levels/Level.h"
#include "game/levels/LevelList.h"
#include "game/profile/PlayerProfile.h"
#include "game/services/GameServices.h"

using Utility::EngineExt;

int LevelController::prevLevelNumber = 0;

namespace {

struct SharedTemplateIndex {
  static constexpr engine::ServiceKey kService = kGameServices.Key("LevelController");
  void Reset() { LevelController::prevLevelNumber = 0; }
};

// The index is a plain static the controllers use directly, with no first use to hook, so the
// service is made at start-up.
[[maybe_unused]] const SharedTemplateIndex& s_sharedTemplateIndex =
    engine::StaticService<SharedTemplateIndex>::Get();

}  // namespace

void LevelController::Awake() {
  engine::DestroyNotifier& token = LifetimeToken(_ltt);
  RequireField(*this, _levelList, "_levelList");
  Hub::LoadLevel.Subscribe([this] { InstanciateStage(false); }).AddTo(token);
}

void LevelController::Start() { InstanciateStage(false); }

Level* LevelController::CurrentStage() const { return _currentLevel.Get(); }

void LevelController::InstanciateStage(bool isReload) {
  EngineExt::Stop(*this, _loadRoutine);
  _loadRoutine = StartRoutine(WaitBeforeLoad(isReload));
}

engine::Routine LevelController::WaitBeforeLoad(bool isReload) {
  // The old stage goes at the end of this frame's updates, with its subscriptions. The pooled
  // enemy models on it go back to their pools first: the next stage takes them again rather
  // than copying new ones in the middle of its run.
  if (Level* old = _currentLevel.Get()) {
    PoolingExt::DecommissionBelow(old->sceneObject());
    engine::Destroy(old->sceneObject());
  }
  _currentLevel = nullptr;
  const engine::Template& source = isReload ? ReloadStageTemplate() : ReturnStageTemplate();
  // Captured now, so the announcement names what was built; a missing entry fails before it.
  const LevelMetaData built{.ActualLevelIndex = _levelOrigNumber,
                            .VisualLevelIndex = _levelNumber,
                            .LevelData = &_levelList->At(_levelOrigNumber)};
  engine::SceneObject& stage = engine::Instantiate(source);
  // Either way prevLevelNumber is now the index of the template used.
  _currentLevel = &RequireStage(stage, TemplateAt(prevLevelNumber).isTutorial);
  co_await _endOfFrame;
  SignalExt::Fire(Hub::LevelGenerationCompleted, built);
  SignalExt::Fire(Hub::RequestLobbyTransition);
}

Level& LevelController::RequireStage(engine::SceneObject& stage, bool listedAsTutorial) const {
  auto* level = stage.GetComponent<Level>();
  if (level && level->IsTutorial() == listedAsTutorial) return *level;
  // A stage that cannot be driven does not stay in the scene.
  engine::Destroy(stage);
  throw std::logic_error(engine::ComponentName(*this) + "stage template '" + stage.Name() +
                         (level ? "' builds a Level whose isTutorial differs from the template "
                                  "list's"
                                : "' builds no Level on its root"));
}

const engine::Template& LevelController::ReturnStageTemplate() {
  int index = PlayerProfile::CurrentLevel();
  // Levels are counted from 0 here; only an edited or foreign save holds less. Start over
  // rather than never build a stage.
  if (index < 0) {
    engine::Log::Warning(engine::ComponentName(*this) + "CurrentLevel " + std::to_string(index) +
                         " names no stage; playing from level 0");
    PlayerProfile::SetCurrentLevel(0);
    index = 0;
  }
  _levelNumber = index;
  _levelOrigNumber = index;
  const int n = static_cast<int>(_levelTemplates.size());
  if (index < n) {
    const StageTemplate& ordered = TemplateAt(index);
    _rand = index;
    prevLevelNumber = index;
    return *ordered.stage;
  }
  RequireDrawableTemplate();
  // The first and the last template are never drawn: the range ends at n - 2.
  do {
    _rand = engine::Random::Range(1, n - 1);
  } while (_rand == prevLevelNumber || TemplateAt(_rand).isTutorial);
  _levelOrigNumber = _rand;
  prevLevelNumber = _rand;
  return *TemplateAt(_rand).stage;
}

const engine::Template& LevelController::ReloadStageTemplate() const {
  return *TemplateAt(prevLevelNumber).stage;
}

const StageTemplate& LevelController::TemplateAt(int index) const {
  if (index < 0 || index >= static_cast<int>(_levelTemplates.size()))
    throw std::out_of_range(engine::ComponentName(*this) + "no stage template at index " +
                            std::to_string(index) + " (" + std::to_string(_levelTemplates.size()) +
                            " templates; the level number must be 0 or more)");
  const StageTemplate& entry = _levelTemplates[static_cast<std::size_t>(index)];
  if (!entry.stage)
    throw std::logic_error(engine::ComponentName(*this) + "stage template " +
                           std::to_string(index) + " is not set");
  return entry;
}

void LevelController::RequireDrawableTemplate() const {
  const int n = static_cast<int>(_levelTemplates.size());
  for (int i = 1; i < n - 1; ++i)
    if (i != prevLevelNumber && !TemplateAt(i).isTutorial) return;
  throw std::logic_error(engine::ComponentName(*this) +
                         "no stage template can be drawn: templates 1 to " + std::to_string(n - 2) +
                         " hold no non-tutorial stage besides " + std::to_string(prevLevelNumber) +
                         ", the one used last");
}
