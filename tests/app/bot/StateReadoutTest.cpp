/*
 * Drives a game through its screens and checks the JSON snapshot that StateReadout makes of the
 * scene: screen, level, runner, buttons, coins and sound switch. The expected values come from the
 * live game itself, such as button rectangles and the player profile, rather than from fixed
 * numbers. A snapshot does not follow the game, so it must be read again after each step.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "app/bot/StateReadout.h"
#include "engine/core/Screen.h"
#include "game/player/PlayerBody.h"
#include "game/profile/PlayerProfile.h"
#include "game/ui/screens/LobbyScreen.h"
#include "tests/support/game/GameScenario.h"

namespace {

using Json = nlohmann::ordered_json;

class StateReadoutTest : public GameScenario {
 protected:
  // Builds a new readout over the current scene on each call, so no reader is kept while the
  // screens change.
  Json Read() const { return StateReadout(game->Scene()).Read(); }
  void ExpectButtonAt(const Json& state, const std::string& name) const {
    const engine::UiRect::Rect rect = ButtonRect(name);
    const glm::vec2 middle = (rect.min + rect.max) * 0.5f;
    // Stops here if the button is missing: indexing a const JSON object with an absent key is
    // undefined in nlohmann::json.
    ASSERT_TRUE(state["buttons"].contains(name)) << state.dump();
    EXPECT_FLOAT_EQ(state["buttons"][name][0].get<float>(), middle.x) << name;
    EXPECT_FLOAT_EQ(state["buttons"][name][1].get<float>(), middle.y) << name;
  }
};

// From the lobby through a run won by running straight to the next lobby, as a check outside
// the process sees it.
TEST_F(StateReadoutTest, FollowsTheScreensTheRunnerAndWhereEachButtonIs) {
  StartGame({0, 0});
  Json state = Read();
  EXPECT_EQ(state["screen"], "lobby");
  // Levels count from 0 here: the first lobby says 0, and the one after the win says 1.
  EXPECT_EQ(state["level"], 0);
  EXPECT_TRUE(state["runner"].is_null());
  EXPECT_EQ(state["size"], Json::array({engine::Screen::Width(), engine::Screen::Height()}));
  ExpectButtonAt(state, "Play");
  ExpectButtonAt(state, "Settings Button");
  EXPECT_FALSE(state["buttons"].contains("Continue")) << "only what can be pressed now";

  PressButton("Play");
  RunFor(0.5f);
  state = Read();
  EXPECT_EQ(state["screen"], "run");
  ASSERT_TRUE(state["runner"].is_object()) << state.dump();
  EXPECT_FLOAT_EQ(state["runner"]["x"].get<float>(), Strongest().transform().Position().x);
  EXPECT_FALSE(state["buttons"].contains("Play"));

  // Waits for the button, not just the win screen, because the next step presses it; gives up
  // after 30 seconds.
  ASSERT_TRUE(RunUntil([&] { return Read()["buttons"].contains("Continue"); }, 30.f));
  state = Read();
  EXPECT_EQ(state["screen"], "win");
  EXPECT_TRUE(state["runner"].is_null());
  EXPECT_EQ(state["coins"], PlayerProfile::SoftCurrency());
  ExpectButtonAt(state, "Continue");

  PressButton("Continue");
  ASSERT_TRUE(RunUntil([&] { return Read()["screen"] == "lobby"; }, 3.f));
  EXPECT_EQ(Read()["level"], 1);
}

TEST_F(StateReadoutTest, TellsTheSoundSwitch) {
  StartGame({0});
  // Read before and after the change within one game, so a value fixed when the game starts would
  // fail.
  EXPECT_EQ(Read()["soundOff"], false);
  PlayerProfile::SetSoundDisabled(true);
  EXPECT_EQ(Read()["soundOff"], true);
}

}  // namespace
