/*
 * Starts xdg-open as a child process and keeps its pid until it has been waited for. Open spawns
 * the child, records it and makes sure one hook sits at the input slot. That hook polls the
 * recorded children whenever it runs, logs failed exits and drops the entries that are done. The
 * list and the hook's subscription share one static state.
 */
#include "engine/core/LinkOpener.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cstring>
#include <string>
#include <vector>

#include "engine/core/FrameLoop.h"
#include "engine/core/Log.h"
#include "engine/core/Platform.h"

extern char** environ;

namespace engine {
namespace {

struct Started {
  pid_t pid = 0;
  std::string url;  // for the log line of a failure
};

// Children of the process, so they outlive every reset; the reaping hook is added once.
struct State {
  std::vector<Started> unreaped;
  Subscription reaping;
};

State& GetState() {
  static State state;
  return state;
}

std::string Shown(std::string_view url) { return std::string(url.substr(0, 200)); }

void ReportExit(const Started& opener, int status) {
  if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return;
  const std::string how = WIFEXITED(status)
                              ? "exited with status " + std::to_string(WEXITSTATUS(status))
                              : "was ended by signal " + std::to_string(WTERMSIG(status));
  Log::Warning("Application:: the link opener " + how + " for " + opener.url);
}

// Unused where the platform starts no programs.
[[maybe_unused]] void ReapFinished(float) {
  std::erase_if(GetState().unreaped, [](const Started& opener) {
    int status = 0;
    // WNOHANG returns 0 while the child still runs, its pid once it has ended, and -1 on an error;
    // only 0 keeps the entry for a later poll.
    const pid_t done = waitpid(opener.pid, &status, WNOHANG);
    if (done == opener.pid) ReportExit(opener, status);
    return done != 0;  // ended, or no longer ours to wait for
  });
}

}  // namespace

bool LinkOpener::Open(std::string_view url) {
  if constexpr (!Platform::kStartsPrograms) {
    Log::Warning("Application:: this platform cannot start xdg-open for " + Shown(url));
    return false;
  } else {
    // A string_view need not end in a null character, which argv strings must.
    const std::string argument(url);
    char program[] = "xdg-open";
    char* argv[] = {program, const_cast<char*>(argument.c_str()), nullptr};
    pid_t pid = 0;
    if (const int error = posix_spawnp(&pid, program, nullptr, nullptr, argv, environ);
        error != 0) {
      Log::Warning("Application:: could not start xdg-open (" + std::string(std::strerror(error)) +
                   ") for " + Shown(url));
      return false;
    }
    State& state = GetState();
    state.unreaped.push_back({pid, Shown(url)});
    // An active subscription is kept, so opening a second link does not poll the list twice a
    // frame.
    if (!state.reaping.IsActive())
      state.reaping = FrameLoop::AddHook(FrameSlot::Input, &ReapFinished);
    return true;
  }
}

}  // namespace engine
