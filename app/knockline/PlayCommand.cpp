#include "app/knockline/PlayCommand.h"

#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <memory>
#include <optional>
#include <ostream>
#include <vector>

#include "app/bot/AutoplayBot.h"
#include "app/bot/LevelReport.h"
#include "app/knockline/StopRequest.h"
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

namespace {

// A bot that neither ends a level nor reaches a lobby for this long is stuck: the run stops
// and says so rather than playing on forever.
constexpr double kStuckSeconds = 600.0;

void PrintSummary(std::ostream& out, int levels, double gameSeconds, double wallSeconds) {
  char line[160];
  std::snprintf(line, sizeof line,
                "autoplay: %d levels, %.2f game seconds, %.3f wall seconds, %.0f game seconds "
                "per wall second\n",
                levels, gameSeconds, wallSeconds,
                wallSeconds > 0 ? gameSeconds / wallSeconds : 0.0);
  out << line;
}

bool LimitReached(const PlayOptions& options, long frames, double seconds) {
  return (options.frames && frames >= *options.frames) ||
         (options.seconds && seconds >= *options.seconds);
}

}  // namespace

// Opens an output file the run writes, or says why it cannot.
bool OpenOutput(const std::filesystem::path& path, const char* what, std::ofstream& file,
                std::ostream& err) {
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
  std::ofstream traceFile, recordFile, levelReportFile;
  if (!OpenOutput(options.trace, "trace file", traceFile, err) ||
      !OpenOutput(options.record, "recording", recordFile, err) ||
      !OpenOutput(options.levelReport, "level report", levelReportFile, err))
    return 1;
  HubTrace trace(traceFile);
  InputRecorder recorder(recordFile);

  std::unique_ptr<PlaySession> game;
  try {
    HeadlessGameOptions gameOptions{.content = options.content,
                                    .dataDir = options.dataDir,
                                    .seed = options.seed,
                                    .debugUi = options.debugUi};
    if (traceFile.is_open())
      gameOptions.installFirst = [&trace] {
        engine::Application::AddStartupHook(engine::StartupStage::BeforeFirstScene, "HubTrace",
                                            [&trace] { trace.Subscribe(); });
      };
    game = OpenPlaySession(gameOptions, options.window, err);
    if (!game) return 1;
  } catch (const ContentError& e) {
    err << e.what() << "\n";
    return 1;
  }

  std::optional<ScriptPlayer> scriptPlayer;
  if (!options.script.empty()) scriptPlayer.emplace(game->Scene(), std::move(script));
  std::optional<AutoplayBot> bot;
  LevelReport report(out, levelReportFile.is_open() ? &levelReportFile : nullptr);
  if (options.autoplay) {
    bot.emplace(game->Scene(), options.seed);
    report.Subscribe();
  }

  StopRequest::Install();
  if (recordFile.is_open()) recorder.Start();
  const auto wallStart = std::chrono::steady_clock::now();
  const double frameSeconds = game->FrameSeconds();
  long frames = 0;
  long lastProgress = 0;  // the frame in which the bot last ended a level or reached a lobby
  int progress = 0;
  bool stuck = false;
  bool scriptFailed = false;
  const auto replayEnded = [&] {
    return replay && replay->EndFrame() && frames >= *replay->EndFrame();
  };
  // The bot has played its levels once the lobby after the last of them shows.
  const auto autoplayDone = [&] {
    return options.autoplay && report.LevelsEnded() >= *options.autoplay &&
           report.LobbiesShown() > *options.autoplay;
  };
  while (!LimitReached(options, frames, game->GameSeconds()) && !replayEnded() &&
         !autoplayDone() && !StopRequest::Requested()) {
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
  const bool problemsFailed = problems.Report(err);
  return traceWhole && recordWhole && levelReportWhole && !stuck && !scriptFailed &&
                 sessionWhole && !problemsFailed
             ? 0
             : 1;
}
