#pragma once

#include <functional>
#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/HeadlessHost.h"
#include "engine/core/Subscription.h"
#include "framework/signals/Payloads.h"
#include "game/templates/TemplateLibrary.h"
#include "tests/support/CleanStartTest.h"
#include "tests/support/ScratchFolder.h"
#include "tests/support/game/TinyContent.h"

namespace engine {
class Button;
class Label;
}  // namespace engine
class FailScreen;
class GameScreen;
class LevelData;
class LobbyScreen;
class PlayerBody;
class WinScreen;

// The four screens as the game builds them, on a canvas of a headless host with the player
// profile (on a data folder of the case's own), the update systems and the generic pooler, and
// a recorder of what the screens publish. Buttons are pressed as a finger would, at their
// place on the screen.
class ScreensFixture : public testsupport::CleanStartTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  void Step(int frames = 1) { _host->Step(frames); }
  void RunFor(float seconds) { _host->RunFor(seconds); }
  // Runs frames until `done` holds, for at most `seconds`; whether it came to hold.
  bool RunUntilTrue(const std::function<bool()>& done, float seconds = 5.f);

  // A finger down and up on the button's centre, then the frame that takes the click.
  void Press(const engine::Button& button);
  // A stage announced as LevelGenerationCompleted then RequestLobbyTransition, as the stage
  // driver does; `levelData` null for the default reward.
  void Announce(int visualLevelIndex, LevelData* levelData = nullptr);
  // A standing copy of the game's body, from a squad of one model.
  PlayerBody& MakeBody();

  LobbyScreen* lobby = nullptr;
  GameScreen* hud = nullptr;
  WinScreen* win = nullptr;
  FailScreen* fail = nullptr;
  // GameStarted, LoadLevel and ShowRateUs as published, "Name@seconds" of game time.
  std::vector<std::string> published;
  std::vector<RateUsRequest> rateUsRequests;

 private:
  testsupport::ScratchFolder _data{"knockline-screens"};
  std::unique_ptr<engine::HeadlessHost> _host;
  std::vector<engine::Subscription> _subscriptions;
  TemplateLibrary _templates{testsupport::TinyContent(1)};
};
