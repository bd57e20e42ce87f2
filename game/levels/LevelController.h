#pragma once

#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/core/Weak.h"
#include "game/levels/StageTemplate.h"

namespace engine {
class DestroyNotifier;
class SceneObject;
}  // namespace engine
class Level;
class LevelList;

// The stage driver: builds the stage of each level from its template list, removes the one
// before, and announces the new level. Levels below the template count play their own
// template; later ones draw a template at random, never the first or the last, never a
// tutorial stage and never the one used last. It reads the profile's CurrentLevel (0 or more)
// and never writes it.
//
// When created it subscribes to LoadLevel (rebuild); before its first frame it builds the
// first stage. Each build publishes LevelGenerationCompleted and then RequestLobbyTransition
// at the end of the frame it was asked in.
class LevelController : public engine::Component {
 public:
  struct Wiring {
    const LevelList* levelList = nullptr;       // content; each level's LevelData, by template
    std::vector<StageTemplate> levelTemplates;  // content; in play order
  };

  explicit LevelController(Wiring wiring)
      : _levelList(wiring.levelList), _levelTemplates(std::move(wiring.levelTemplates)) {}

  // Template index used last, shared by every instance for the whole process (a retry in the
  // random phase avoids it). The engine's clean start sets it back to 0.
  static int prevLevelNumber;
  engine::DestroyNotifier* _ltt = nullptr;  // the token on this object when unset

  // Rebuilds the stage: the template used last when isReload, else the one for the profile's
  // CurrentLevel. A build still waiting for its frame end is dropped, so only the stage that
  // stays is announced.
  void InstanciateStage(bool isReload);
  // The template for the profile's CurrentLevel; records the level and template numbers.
  // Throws std::out_of_range for a negative CurrentLevel and std::logic_error when no
  // template can be drawn.
  const engine::Template& ReturnStageTemplate();
  // The template at prevLevelNumber; the level and template numbers keep their values.
  const engine::Template& ReloadStageTemplate() const;

  Level* CurrentStage() const;  // nullptr before the first build

 protected:
  void Awake() override;
  void Start() override;

 private:
  engine::Routine WaitBeforeLoad(bool isReload);
  const StageTemplate& TemplateAt(int index) const;
  // The built stage's Level; a stage without one, or with another tutorial flag than the
  // list's, is destroyed and refused.
  Level& RequireStage(engine::SceneObject& stage, bool listedAsTutorial) const;
  // Throws unless some template from 1 to n - 2 is neither a tutorial nor prevLevelNumber.
  void RequireDrawableTemplate() const;

  const LevelList* _levelList;
  std::vector<StageTemplate> _levelTemplates;
  engine::Weak<Level> _currentLevel;  // the stage now in the scene
  int _levelNumber = 0;               // CurrentLevel when the stage now built was chosen
  int _levelOrigNumber = 0;           // index of the template actually used
  int _rand = 0;                      // last template index chosen
  engine::EndOfFrame _endOfFrame;
  engine::RoutineHandle _loadRoutine;  // the load routine started last
};
