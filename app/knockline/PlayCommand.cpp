#include "app/knockline/PlayCommand.h"

#include <cerrno>
#include <cmath>
#include <cstring>
#include <fstream>
#include <memory>
#include <ostream>

#include "app/knockline/StopRequest.h"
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

int PlayCommand(const PlayOptions& options, std::ostream& out, std::ostream& err) {
  std::ofstream traceFile;
  if (!options.trace.empty()) {
    traceFile.open(options.trace, std::ios::binary | std::ios::trunc);
    if (!traceFile) {
      err << "knockline: cannot write the trace file " << options.trace.string() << ": "
          << std::strerror(errno) << "\n";
      return 1;
    }
  }
  HubTrace trace(traceFile);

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
  const double frameSeconds = game->Host().Options().frameSeconds;
  long frames = 0;
  while (!LimitReached(options, frames, frames * frameSeconds) && !StopRequest::Requested()) {
    game->Step();
    ++frames;
  }
  game->Host().Quit();
  trace.Unsubscribe();
  traceFile.flush();
  out << "played " << frames << " frames, " << frames * frameSeconds << " game seconds\n";
  if (traceFile.is_open() && !traceFile) {
    err << "knockline: the trace file " << options.trace.string()
        << " could not be written whole\n";
    return 1;
  }
  return 0;
}
