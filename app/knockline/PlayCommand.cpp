#include "app/knockline/PlayCommand.h"

#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "app/bot/AutoplayBot.h"
#include "app/bot/LevelReport.h"
#include "app/knockline/StopRequest.h"
#include "app/replay/ContentFingerprint.h"
#include "app/replay/InputRecorder.h"
#include "app/replay/InputReplay.h"
#include "app/scene/ContentError.h"
#include "app/scene/RunProblems.h"
#include "app/knockline/PlaySession.h"
#include "app/script/InputScript.h"
#include "app/script/ScriptPlayer.h"
#include "app/trace/HubTrace.h"
#include "engine/core/Application.h"
#include "engine/core/StaticServices.h"
#include "engine/core/Time.h"
#include "game/profile/DataFolderLock.h"
#include "game/profile/DataFolderLockError.h"

namespace {

// A bot that neither ends a level nor reaches a lobby for this long is stuck: the run stops
// and says so rather than playing on forever.
constexpr double kStuckSeconds = 600.0;

// The speed is game seconds over wall seconds: 1200 in 4 prints as 300. With no wall time it
// prints 0 rather than dividing by it.
void PrintSummary(std::ostream& out, int levels, double gameSeconds, double wallSeconds) {
  char line[160];
  std::snprintf(line, sizeof line,
                "autoplay: %d levels, %.2f game seconds, %.3f wall seconds, %.0f game seconds "
                "per wall second\n",
                levels, gameSeconds, wallSeconds,
                wallSeconds > 0 ? gameSeconds / wallSeconds : 0.0);
  out << line;
}

// An unset limit never stops the run; with both set, the first one reached does. The loop asks
// before each frame, so a limit of 0 frames plays none.
bool LimitReached(const PlayOptions& options, long frames, double seconds) {
  return (options.frames && frames >= *options.frames) ||
         (options.seconds && seconds >= *options.seconds);
}

// A recording plays with the seed it was made with, on the content it was made with. Sets
// `seed` to the recording's own and returns 0, or the exit code after a line on `err`.
int TakeRecordedSeed(const PlayOptions& options, const InputReplay::Origin& origin,
                     const std::string& content, std::uint32_t& seed, std::ostream& err) {
  const std::string recording = options.replay.string();
  if (options.seedGiven && options.seed != origin.seed) {
    err << "knockline: --seed " << options.seed << " is not the seed " << origin.seed
        << " that " << recording << " was made with; leave --seed out to replay it\n";
    return 2;
  }
  if (origin.content != content) {
    err << "knockline: " << recording << " was made with other content than "
        << options.content.string() << " (fingerprint " << origin.content << ", not " << content
        << ")\n";
    return 1;
  }
  seed = origin.seed;
  return 0;
}

}  // namespace

bool EndsHeadless(const PlayOptions& options) {
  return options.frames || options.seconds || options.autoplay || !options.script.empty() ||
         !options.replay.empty();
}

// Opens an output file the run writes, or says why it cannot.
bool OpenOutput(const std::filesystem::path& path, const char* what, std::ofstream& file,
                std::ostream& err) {
  // No path means the output was not asked for: the file stays closed, and is_open() tells the
  // rest of the run so.
  if (path.empty()) return true;
  file.open(path, std::ios::binary | std::ios::trunc);
  if (file) return true;
  err << "knockline: cannot write the " << what << " " << path.string() << ": "
      << std::strerror(errno) << "\n";
  return false;
}

bool WrittenWhole(const std::filesystem::path& path, const char* what, std::ofstream& file,
                  std::ostream& err) {
  if (!file.is_open()) return true;
  // Stream errors stick, so a write that failed earlier in the run shows here too; the flush
  // brings out trouble with what is still buffered.
  file.flush();
  if (file) return true;
  err << "knockline: the " << what << " " << path.string() << " could not be written whole\n";
  return false;
}

int PlayCommand(const PlayOptions& options, std::ostream& out, std::ostream& err) {
  std::optional<InputReplay> replay;
  if (!options.replay.empty()) try {
      replay = InputReplay::Read(options.replay);
    } catch (const ReplayError& e) {
      err << "knockline: " << e.what() << "\n";
      return 1;
    }
  std::vector<ScriptAction> script;
  if (!options.script.empty()) try {
      script = ReadInputScript(options.script);
    } catch (const ScriptError& e) {
      err << "knockline: " << e.what() << "\n";
      return 1;
    }
  std::uint32_t seed = options.seed;
  const bool fingerprinted = !options.record.empty() || (replay && replay->MadeWith());
  const std::string content = fingerprinted ? ContentFingerprint(options.content) : "";
  if (replay && replay->MadeWith())
    if (const int code = TakeRecordedSeed(options, *replay->MadeWith(), content, seed, err))
      return code;
  std::ofstream traceFile, recordFile, levelReportFile;
  if (!OpenOutput(options.trace, "trace file", traceFile, err) ||
      !OpenOutput(options.record, "recording", recordFile, err) ||
      !OpenOutput(options.levelReport, "level report", levelReportFile, err))
    return 1;
  HubTrace trace(traceFile);
  InputRecorder recorder(recordFile);

  std::unique_ptr<DataFolderLock> lock;  // outlives the game
  std::unique_ptr<PlaySession> game;
  try {
    GameOptions gameOptions{.content = options.content,
                            .dataDir = options.dataDir,
                            .seed = seed,
                            .debugUi = options.debugUi};
    // Once the content stands and the host knows its data folder, and before the profile
    // loads (which removes a leftover temporary file): one game per data folder.
    gameOptions.installFirst = [&lock, &trace, tracing = traceFile.is_open()] {
      lock.reset();  // a window that could not open falls back to headless, which locks again
      lock = std::make_unique<DataFolderLock>(engine::Application::PersistentDataPath());
      if (tracing)
        engine::Application::AddStartupHook(engine::StartupStage::BeforeFirstScene, "HubTrace",
                                            [&trace] { trace.Subscribe(); });
    };
    // Only a player's own press may start an outside program such as the store's opener.
    std::optional<WindowPlay> window = options.window;
    if (window) window->opensLinks = !options.autoplay && !replay && options.script.empty();
    game = OpenPlaySession(gameOptions, window, EndsHeadless(options), err);
    if (!game) return 1;
  } catch (const ContentError& e) {
    err << e.what() << "\n";
    return 1;
  } catch (const DataFolderLockError& e) {
    err << "knockline: " << e.what() << "\n";
    return 1;
  }

  std::optional<ScriptPlayer> scriptPlayer;
  if (!options.script.empty()) scriptPlayer.emplace(game->Scene(), std::move(script));
  std::optional<AutoplayBot> bot;
  LevelReport report(out, levelReportFile.is_open() ? &levelReportFile : nullptr);
  if (options.autoplay) {
    bot.emplace(game->Scene(), seed);
    report.Subscribe();
  }

  StopRequest::Install();
  if (recordFile.is_open()) recorder.Start(seed, content);
  const auto wallStart = std::chrono::steady_clock::now();
  const double frameSeconds = game->FrameSeconds();
  long frames = 0;
  long lastProgress = 0;  // the frame in which the bot last ended a level or reached a lobby
  int progress = 0;
  bool stuck = false;
  bool scriptFailed = false;
  const auto replayEnded = [&] { return replay && frames >= replay->EndFrame(); };
  // A script ends the run once its last action is done, unless a limit or a recording's end
  // says when.
  const auto scriptDone = [&] {
    return scriptPlayer && !options.frames && !options.seconds && !replay &&
           scriptPlayer->Finished();
  };
  // The bot has played its levels once the lobby after the last of them shows.
  const auto autoplayDone = [&] {
    return options.autoplay && report.LevelsEnded() >= *options.autoplay &&
           report.LobbiesShown() > *options.autoplay;
  };
  while (!LimitReached(options, frames, game->GameSeconds()) && !replayEnded() && !autoplayDone() &&
         !scriptDone() && !StopRequest::Requested()) {
    if (replay) replay->InjectAfter(engine::Time::FrameCount());
    if (bot) bot->BeforeFrame();
    if (scriptPlayer) try {
        scriptPlayer->BeforeFrame();
        if (scriptPlayer->QuitRequested()) break;
      } catch (const ScriptError& e) {
        err << "knockline: " << options.script.string() << ": " << e.what() << "\n";
        scriptFailed = true;
        break;
      }
    if (!game->Step()) break;  // the player closed the window
    ++frames;
    if (bot && report.LevelsEnded() + report.LobbiesShown() != progress) {
      progress = report.LevelsEnded() + report.LobbiesShown();
      lastProgress = frames;
    }
    if (bot && (frames - lastProgress) * frameSeconds > kStuckSeconds) {
      stuck = true;
      break;
    }
  }
  if (recordFile.is_open()) recorder.Finish(frames);
  game->Quit();
  trace.Unsubscribe();
  RunProblems problems;
  problems.NoteFiles(game->Scene());
  const bool inWindow = game->InWindow();
  // The run's routines and services end with its game, so the process leaves nothing behind.
  const double gameSeconds = game->GameSeconds();
  const bool sessionWhole = game->Finish(out, err);
  game.reset();
  problems.NoteLog();
  engine::ResetStaticServices();
  const double wallSeconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
  if (bot)
    PrintSummary(out, report.LevelsEnded(), gameSeconds, wallSeconds);
  else
    out << "played " << frames << " frames, " << gameSeconds << " game seconds\n";
  if (stuck)
    err << "knockline: the bot ended no level and reached no lobby for " << kStuckSeconds
        << " game seconds; stopped at frame " << frames << "\n";
  const bool traceWhole = WrittenWhole(options.trace, "trace file", traceFile, err);
  const bool recordWhole = WrittenWhole(options.record, "recording", recordFile, err);
  const bool levelReportWhole =
      WrittenWhole(options.levelReport, "level report", levelReportFile, err);
  const bool problemsFailed = problems.Report(err, /*onlyIfFailed=*/inWindow);
  return traceWhole && recordWhole && levelReportWhole && !stuck && !scriptFailed &&
                 sessionWhole && !problemsFailed
             ? 0
             : 1;
}
