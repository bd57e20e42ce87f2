/*
 * Builds one JSON snapshot of the game for a driver outside the process. Read samples the bot's
 * view, the scene's screens, the player profile and the screen size anew on each call and keeps
 * nothing between calls.
 */
#include "app/bot/StateReadout.h"

#include <optional>

#include "app/scene/GameScene.h"
#include "engine/core/Screen.h"
#include "game/profile/PlayerProfile.h"
#include "game/ui/screens/FailScreen.h"
#include "game/ui/screens/GameScreen.h"
#include "game/ui/screens/LobbyScreen.h"
#include "game/ui/screens/WinScreen.h"

namespace {

// Every button of the screens, the settings panel and the rate-us prompt a player can press.
constexpr const char* kButtons[] = {
    "Play",      "Continue",       "Restart",          "Lobby",  "Settings Button", "Sound",
    "Vibration", "Rate Us Button", "No Thanks Button", "Star 0", "Star 1",          "Star 2",
    "Star 3",    "Star 4",         "Rate Button"};

}  // namespace

nlohmann::ordered_json StateReadout::Read() const {
  using Json = nlohmann::ordered_json;
  const std::optional<BotView::Runner> runner = _view.RunningBody();
  // The first test that holds wins, so a win screen over a still active game screen reads as
  // "win", not "run".
  const char* screen = _view.SplashShown()              ? "splash"
                       : _scene.winScreen->IsActive()   ? "win"
                       : _scene.failScreen->IsActive()  ? "fail"
                       : _scene.gameScreen->IsActive()  ? "run"
                       : _scene.lobbyScreen->IsActive() ? "lobby"
                                                        : "";
  // Made an object up front: a default Json is null, and with nothing to press the result must
  // still be {}.
  Json buttons = Json::object();
  // A button without a position is left out, so a missing key means it cannot be pressed now.
  for (const char* name : kButtons)
    if (const std::optional<glm::vec2> at = _view.Button(name)) buttons[name] = {at->x, at->y};
  return Json{
      {"screen", screen},
      {"level", PlayerProfile::CurrentLevel()},
      {"coins", PlayerProfile::SoftCurrency()},
      {"soundOff", PlayerProfile::SoundDisabled()},
      {"runner",
       runner ? Json{{"x", runner->position.x}, {"z", runner->position.z}, {"level", runner->level}}
              : Json(nullptr)},
      {"size", {engine::Screen::Width(), engine::Screen::Height()}},
      {"buttons", std::move(buttons)},
  };
}
