#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>
#include <vector>

class HeadlessGame;
class Level;
struct GameContent;

namespace gamebench {

// The game composed from the shipped content on the headless host, with a persistent data
// folder of its own that goes with it.
class BenchGame {
 public:
  BenchGame();
  ~BenchGame();
  BenchGame(const BenchGame&) = delete;
  BenchGame& operator=(const BenchGame&) = delete;

  HeadlessGame& Game() { return *_game; }
  const GameContent& Content() const;

  // Saves this squad and level, runs the first frame, which builds that level's stage, and
  // then the frames until the splash screen's blocker lets touches through; returns the stage.
  // std::logic_error when the stage built is another or the blocker stays.
  Level& Start(std::vector<int> bodies, std::size_t stageIndex);
  // The stage with the most enemies: the heaviest frames the content has.
  std::size_t DensestStage() const;
  // The stage now built; std::logic_error when it is not the stage of `stageIndex`.
  Level& StageBuilt(std::size_t stageIndex) const;

 private:
  std::filesystem::path _dataDir;
  std::unique_ptr<HeadlessGame> _game;
};

}  // namespace gamebench
