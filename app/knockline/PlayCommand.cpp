#include "app/knockline/PlayCommand.h"

#include <cerrno>
#include <cmath>
#include <cstring>
#include <fstream>
#include <memory>
#include <optional>
#include <ostream>

#include "app/knockline/StopRequest.h"
#include "app/replay/InputRecorder.h"
#include "app/replay/InputReplay.h"
#include "app/scene/ContentError.h"
#include "app/scene/HeadlessGame.h"
#include "app/trace/HubTrace.h"
#include "engine/core/Application.h"
#include "engine/core/Time.h"

namespace {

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
  std::ofstream traceFile, recordFile;
  if (!OpenOutput(options.trace, "trace file", traceFile, err) ||
      !OpenOutput(options.record, "recording", recordFile, err))
    return 1;
  HubTrace trace(traceFile);
  InputRecorder recorder(recordFile);

  std::unique_ptr<HeadlessGame> game;
  try {
    HeadlessGameOptions gameOptions{
        .content = options.content, .dataDir = options.dataDir, .seed = options.seed};
    if (traceFile.is_open())
      gameOptions.installFirst = [&trace] {
        engine::Application::AddStartupHook(engine::StartupStage::BeforeFirstScene, "HubTrace",
                                            [&trace] { trace.Subscribe(); });
      };
    game = std::make_unique<HeadlessGame>(gameOptions);
  } catch (const ContentError& e) {
    err << e.what() << "\n";
    return 1;
  }

  StopRequest::Install();
  if (recordFile.is_open()) recorder.Start();
  const double frameSeconds = game->Host().Options().frameSeconds;
  long frames = 0;
  const auto replayEnded = [&] {
    return replay && replay->EndFrame() && frames >= *replay->EndFrame();
  };
  while (!LimitReached(options, frames, frames * frameSeconds) && !replayEnded() &&
         !StopRequest::Requested()) {
    if (replay) replay->InjectAfter(engine::Time::FrameCount());
    game->Step();
    ++frames;
  }
  if (recordFile.is_open()) recorder.Finish(frames);
  game->Host().Quit();
  trace.Unsubscribe();
  out << "played " << frames << " frames, " << frames * frameSeconds << " game seconds\n";
  const bool traceWhole = WrittenWhole(options.trace, "trace file", traceFile, err);
  const bool recordWhole = WrittenWhole(options.record, "recording", recordFile, err);
  return traceWhole && recordWhole ? 0 : 1;
}
