/*
 * Boots a headless game on a data folder under the system's temporary directory and brings it to a
 * chosen stage. Squad and level go into PlayerProfile before the first Step, since that frame
 * builds the stage from them; more steps follow until the splash blocker goes inactive. StageBuilt
 * then compares the current stage's name, so a wrong or absent one throws instead of being
 * measured.
 */
#include "bench/game/BenchGame.h"

#include <unistd.h>

#include <stdexcept>
#include <string>

#include "app/scene/HeadlessGame.h"
#include "engine/core/SceneObject.h"
#include "game/levels/Level.h"
#include "game/levels/LevelController.h"
#include "game/profile/PlayerProfile.h"
#include "game/ui/screens/SplashScreenBlocker.h"

namespace gamebench {
namespace {
constexpr int kSplashFrames = 120;  // two seconds: far longer than the blocker waits
}  // namespace

BenchGame::BenchGame()
    : _dataDir(std::filesystem::temp_directory_path() /
               ("knockline-game-bench-" + std::to_string(::getpid()))) {
  // The name holds only the process id, so two instances alive at once would share the folder, and
  // making the second would wipe it under the first.
  std::filesystem::remove_all(_dataDir);
  std::filesystem::create_directories(_dataDir);
  _game = std::make_unique<HeadlessGame>(
      GameOptions{.content = KNOCKLINE_CONTENT_DIR, .dataDir = _dataDir});
}

BenchGame::~BenchGame() {
  _game.reset();
  // The error code keeps a failed removal from throwing out of the destructor.
  std::error_code ignored;
  std::filesystem::remove_all(_dataDir, ignored);
}

const GameContent& BenchGame::Content() const { return _game->Content(); }

Level& BenchGame::Start(std::vector<int> bodies, std::size_t stageIndex) {
  PlayerProfile::SetBodies(std::move(bodies));
  PlayerProfile::SetCurrentLevel(static_cast<int>(stageIndex));
  _game->Step();
  const engine::SceneObject& splash = _game->Scene().splashScreenBlocker->sceneObject();
  for (int frame = 0; splash.ActiveSelf(); ++frame) {
    if (frame == kSplashFrames) throw std::logic_error("the splash blocker holds the touches");
    _game->Step();
  }
  return StageBuilt(stageIndex);
}

std::size_t BenchGame::DensestStage() const {
  std::size_t densest = 0, most = 0;
  for (std::size_t i = 0; i < Content().stages.size(); ++i) {
    std::size_t enemies = 0;
    for (const RowDef& row : Content().stages[i].rows) enemies += row.enemies.size();
    // A tie keeps the earlier stage: counts 4, 7, 7 give index 1.
    if (enemies > most) most = enemies, densest = i;
  }
  return densest;
}

Level& BenchGame::StageBuilt(std::size_t stageIndex) const {
  const StageDef& def = Content().stages[stageIndex];
  Level* stage = _game->Scene().levelController->CurrentStage();
  if (!stage || stage->sceneObject().Name() != "Stage " + def.name)
    throw std::logic_error("the stage " + def.name + " was not built");
  return *stage;
}

}  // namespace gamebench
