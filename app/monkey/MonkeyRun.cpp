#include "app/monkey/MonkeyRun.h"

#include <stdlib.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <system_error>
#include <vector>

#include "app/bot/AutoplayBot.h"
#include "app/bot/LevelReport.h"
#include "app/monkey/ErrorTally.h"
#include "app/monkey/MonkeyInput.h"
#include "app/monkey/ProfileChecks.h"
#include "app/scene/ContentError.h"
#include "app/scene/HeadlessGame.h"
#include "app/scene/RunProblems.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/StaticServices.h"
#include "engine/ui/Button.h"
#include "game/player/PlayerContainer.h"
#include "game/profile/DataFolderLock.h"
#include "game/profile/DataFolderLockError.h"
#include "game/profile/PlayerProfile.h"
#include "game/ui/screens/FailScreen.h"
#include "game/ui/screens/GameScreen.h"
#include "game/ui/screens/LobbyScreen.h"
#include "game/ui/screens/WinScreen.h"

namespace {

// The bot gets this much game time to end a level and bring the lobby back after the monkey.
constexpr double kTakeOverSeconds = 900.0;
// A screen shows within this much game time of the monkey's last touch.
constexpr double kSettleSeconds = 10.0;

std::filesystem::path FreshDataFolder() {
  std::string name = (std::filesystem::temp_directory_path() / "knockline-monkey-XXXXXX").string();
  if (!::mkdtemp(name.data()))
    throw std::system_error(errno, std::generic_category(), "cannot make a data folder " + name);
  return name;
}

// The screens showing, by name; the game is between screens when none is.
std::string ScreensShown(const GameScene& scene) {
  std::string shown;
  const auto add = [&shown](bool on, const char* name) {
    if (on) shown += (shown.empty() ? "" : "+") + std::string(name);
  };
  add(scene.lobbyScreen->IsActive(), "lobby");
  add(scene.gameScreen->IsActive(), "run");
  add(scene.winScreen->IsActive(), "win");
  add(scene.failScreen->IsActive(), "fail");
  return shown;
}

// What a stuck game shows, for the verdict: its screens, the running body, the buttons that
// could be pressed.
std::string WhatShows(const GameScene& scene) {
  const BotView view(scene);
  std::string shown = "screens " + (ScreensShown(scene).empty() ? "none" : ScreensShown(scene));
  if (const std::optional<BotView::Runner> runner = view.RunningBody()) {
    char line[96];
    std::snprintf(line, sizeof line, ", a body of level %d running at z %.1f, speed %.2f",
                  runner->level, static_cast<double>(runner->position.z),
                  static_cast<double>(runner->speed));
    shown += line;
  } else {
    shown += ", no body running";
  }
  std::vector<engine::Button*> buttons;
  for (const auto& root : engine::Scene::Current().Roots()) root->GetComponentsInChildren(buttons);
  std::string pressable;
  for (const engine::Button* button : buttons)
    if (button->IsInteractable())
      pressable += (pressable.empty() ? "" : ", ") + button->sceneObject().Name();
  return shown + ", buttons: " + (pressable.empty() ? "none" : pressable);
}

// Lets the bot play until a level it saw start has ended and the lobby came back after it.
// Returns what happened, for the verdict, or nothing when it ran out of time.
std::optional<std::string> BotTakesOver(HeadlessGame& game, std::uint32_t seed) {
  AutoplayBot bot(game.Scene(), seed);
  std::ostringstream lines;
  LevelReport report(lines);
  report.Subscribe();
  const double frameSeconds = game.Host().Options().frameSeconds;
  int lobbiesAtEnd = -1;
  for (long frame = 0; frame * frameSeconds < kTakeOverSeconds; ++frame) {
    bot.BeforeFrame();
    game.Step();
    if (lobbiesAtEnd < 0 && report.LevelsEnded() > 0) lobbiesAtEnd = report.LobbiesShown();
    if (lobbiesAtEnd >= 0 && report.LobbiesShown() > lobbiesAtEnd) {
      // The report's line without its level heading: a level announced before the bot
      // listened has none.
      std::string line = lines.str();
      line.erase(0, line.find(": ") == std::string::npos ? 0 : line.find(": ") + 2);
      while (!line.empty() && line.back() == '\n') line.pop_back();
      return line;
    }
  }
  return std::nullopt;
}

std::string Joined(const std::vector<std::string>& texts) {
  std::string joined;
  for (const std::string& text : texts) joined += (joined.empty() ? "" : "; ") + text;
  return joined;
}

}  // namespace

int MonkeyCommand(const MonkeyOptions& options, std::ostream& out, std::ostream& err) {
  std::filesystem::path dataDir = options.dataDir;
  const bool ownFolder = dataDir.empty();
  try {
    if (ownFolder) dataDir = FreshDataFolder();
  } catch (const std::exception& e) {
    err << "knockline: " << e.what() << "\n";
    return 1;
  }
  std::vector<std::string> failures;
  std::string bot, screens;
  MonkeyInput::Counts counts;
  RunProblems problems;
  {
    ErrorTally errors;                     // from the profile's load on
    std::unique_ptr<DataFolderLock> lock;  // outlives the game
    std::unique_ptr<HeadlessGame> game;
    try {
      game = std::make_unique<HeadlessGame>(GameOptions{
          .content = options.content,
          .dataDir = dataDir,
          .seed = options.seed,
          // Before the profile loads: one game per data folder.
          .installFirst = [&lock, &dataDir] { lock = std::make_unique<DataFolderLock>(dataDir); }});
    } catch (const ContentError& e) {
      err << e.what() << "\n";
      if (ownFolder) std::filesystem::remove_all(dataDir);
      return 1;
    } catch (const DataFolderLockError& e) {
      err << "knockline: " << e.what() << "\n";
      return 1;
    }
    MonkeyInput monkey(game->Scene(), options.seed);
    for (long frame = 0; frame < options.frames; ++frame) {
      monkey.BeforeFrame();
      game->Step();
    }
    monkey.Release();
    counts = monkey.Tally();
    // Between two screens (a run's end before its result shows, say) none shows for a moment.
    const double frameSeconds = game->Host().Options().frameSeconds;
    for (long frame = 0; screens.empty() && frame * frameSeconds < kSettleSeconds; ++frame) {
      game->Step();
      screens = ScreensShown(game->Scene());
    }
    if (screens.empty())
      failures.push_back("no screen shows within " +
                         std::to_string(static_cast<int>(kSettleSeconds)) +
                         " game seconds of the monkey's last touch");

    if (const std::optional<std::string> played = BotTakesOver(*game, options.seed))
      bot = *played;
    else
      failures.push_back("the bot ended no level within " +
                         std::to_string(static_cast<int>(kTakeOverSeconds)) + " game seconds (" +
                         WhatShows(game->Scene()) + ")");

    game->Host().Quit();
    problems.NoteFiles(game->Scene());
    const PlayerData live = LiveRecord();
    // Merges and power gates stop at maxLevel, but a knocked-off enemy joins at its own level,
    // and every enemy level has a model.
    const ProfileLimits limits{std::max(game->Content().squad.maxLevel,
                                        static_cast<int>(game->Content().enemyModels.size()) - 1),
                               game->Scene().playerContainer->PlacesForBodies().size()};
    for (std::string& problem : RecordProblems(live, limits))
      failures.push_back(std::move(problem));
    for (std::string& problem : SaveProblems(PlayerProfile::FullPath(), live))
      failures.push_back(std::move(problem));
    if (problems.FilesLost()) failures.push_back("a save or a journal entry could not be written");
    game.reset();
    problems.NoteLog();
    engine::ResetStaticServices();

    if (errors.DroppedUpdates() > 0)
      failures.push_back(std::to_string(errors.DroppedUpdates()) +
                         " update callbacks failed or were dropped");
    if (errors.Errors() > 0)
      failures.push_back(std::to_string(errors.Errors()) +
                         " errors logged, first: " + Joined(errors.FirstErrors()));
  }

  out << "monkey: seed " << options.seed << ", " << options.frames
      << " frames: " << counts.buttonTaps << " taps on buttons, " << counts.otherTaps
      << " elsewhere, " << counts.swipes << " swipes, " << counts.holds << " holds, "
      << counts.onScreenChange << " presses on a screen change, " << counts.outside
      << " events off the screen; then " << (screens.empty() ? "no screen" : screens)
      << ", bot: " << (bot.empty() ? "-" : bot) << "; ";
  problems.Report(err);  // the verdict has the failing ones already
  if (failures.empty()) {
    out << "ok\n";
    if (ownFolder) std::filesystem::remove_all(dataDir);
    return 0;
  }
  out << "FAILED: " << Joined(failures) << "\n";
  err << "knockline: the monkey's data folder is kept: " << dataDir.string() << "\n";
  return 1;
}
