// The game in a browser page: the saved files are loaded from the browser's store, then the game
// boots on the page's host as on every host and the browser's animation frames run it.
#include <emscripten.h>

#include <cstdio>
#include <exception>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "app/bot/StateReadout.h"
#include "app/scene/GameOptions.h"
#include "app/scene/RunningGame.h"
#include "app/web/WebPlatform.h"
#include "engine/web/WebHost.h"
#include "engine/web/WebStorage.h"

namespace {

// The page's files: the content preloaded with the page, the saves in the browser's store.
constexpr const char* kContent = "/content";
constexpr const char* kData = "/data";

// The game lives as long as the page: main returns at once and the runtime stays.
std::unique_ptr<RunningGame> g_game;

void Boot() {
  try {
    g_game = std::make_unique<RunningGame>(
        GameOptions{.content = kContent, .dataDir = kData},
        [](const GameOptions& options) { return std::make_unique<WebPlatform>(options); });
  } catch (const std::exception& e) {
    std::fprintf(stderr, "knockline:: the game cannot start: %s\n", e.what());
    return;
  }
  g_game->HostAs<WebPlatform>().Page().Run();
}

}  // namespace

// For checks driving the page (see StateReadout); null until the game runs.
extern "C" EMSCRIPTEN_KEEPALIVE const char* knockline_state() {
  static std::string text;
  text = g_game ? StateReadout(g_game->Scene()).Read().dump() : "null";
  return text.c_str();
}

// The game's CPU time of the recent frames, in ms (see engine::WebHost::FrameTimesMs).
extern "C" EMSCRIPTEN_KEEPALIVE const char* knockline_frame_times() {
  static std::string text;
  nlohmann::json times = nlohmann::json::array();
  if (g_game)
    for (float ms : g_game->HostAs<WebPlatform>().Page().FrameTimesMs()) times.push_back(ms);
  text = times.dump();
  return text.c_str();
}

EM_JS(void, knockline_expose_readouts, (), {
  Module.knocklineState = () => JSON.parse(UTF8ToString(_knockline_state()));
  Module.knocklineFrameTimes = () => JSON.parse(UTF8ToString(_knockline_frame_times()));
});

int main() {
  knockline_expose_readouts();
  engine::WebStorage::Mount(kData, &Boot);
  return 0;
}
