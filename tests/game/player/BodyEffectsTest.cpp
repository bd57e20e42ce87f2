/*
 * Checks the trail, stream and bursts a body shows when its speed reaches fever or its level
 * rises. The tests open the lobby, start the run through the hub, then fire the body's own gate
 * signals in place of real gates and let frames pass before looking at the effects. Timing carries
 * the checks: the fever lasts 5 s, its burst 10 s and a level-up burst 0.3 s. The last test builds
 * the components by hand to see how they refuse a missing part.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/DestroyNotifier.h"
#include "engine/core/Scene.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/effects/TrailRenderer.h"
#include "framework/signals/Hub.h"
#include "framework/signals/SignalExt.h"
#include "game/player/FeverModeVFX.h"
#include "game/player/FeverTrail.h"
#include "game/player/LevelUpVFX.h"
#include "game/player/PlayerBody.h"
#include "tests/game/player/LobbyFixture.h"

namespace {

class BodyEffectsTest : public LobbyFixture {
 protected:
  void SetUp() override {
    LobbyFixture::SetUp();
    StartLobby();  // fever at 3 after four gates of 0.5 from 1, for 5 s
  }

  // The strongest of one body, running.
  PlayerBody& Runner() {
    PlayerBody& body = *OpenLobby({1})[0];
    SignalExt::Fire(Hub::GameStarted);
    return body;
  }

  // From the start speed of 1, three gates give 2.5, still short of fever, and a fourth gives 3.
  // They fire back to back, with no frame between them.
  static void TakeSpeedGates(PlayerBody& body, int gates) {
    for (int i = 0; i < gates; ++i) SignalExt::Fire(body.IncreaseSpeed);
  }
};

TEST_F(BodyEffectsTest, FeverShowsTheTrailAndPlaysBothFeverEffectsUntilItEnds) {
  PlayerBody& body = Runner();
  TakeSpeedGates(body, 3);
  Step(1);
  EXPECT_FALSE(FeverTrailOf(body).Enabled());
  EXPECT_FALSE(FeverStream(body).IsPlaying());
  EXPECT_FALSE(FeverBurst(body).IsPlaying());

  TakeSpeedGates(body, 1);
  Step(1);
  ASSERT_TRUE(body.InFever());
  EXPECT_TRUE(FeverTrailOf(body).Enabled());
  EXPECT_TRUE(FeverStream(body).IsEmitting());
  EXPECT_TRUE(FeverBurst(body).IsEmitting());

  // Half a second past the fever's end. The burst has a 10 s life, so finding it still emitting
  // shows that the end of the fever stops the stream and leaves the burst alone.
  RunFor(5.5f);
  ASSERT_FALSE(body.InFever());
  EXPECT_FALSE(FeverTrailOf(body).Enabled());
  EXPECT_FALSE(FeverStream(body).IsEmitting());
  EXPECT_TRUE(FeverBurst(body).IsEmitting()) << "the burst runs out by itself";
}

TEST_F(BodyEffectsTest, AGateTakenInFeverKeepsTheFeverEffectsOn) {
  PlayerBody& body = Runner();
  TakeSpeedGates(body, 4);
  RunFor(3.f);

  TakeSpeedGates(body, 1);  // restarts the fever with its full duration
  // Six seconds have passed since the first fever began, more than its 5 s, so the body is still
  // in fever only because the fifth gate restarted it 3 s ago.
  RunFor(3.f);

  ASSERT_TRUE(body.InFever());
  EXPECT_TRUE(FeverTrailOf(body).Enabled());
  EXPECT_TRUE(FeverStream(body).IsEmitting());
}

TEST_F(BodyEffectsTest, EachLevelUpPlaysTheLevelUpEffect) {
  PlayerBody& body = Runner();
  Step(1);
  EXPECT_FALSE(LevelUpEffect(body).IsPlaying());

  for (int level = 2; level <= 3; ++level) {
    SignalExt::Fire(body.IncreasePower);
    Step(1);
    EXPECT_TRUE(LevelUpEffect(body).IsPlaying()) << "level " << level;
    EXPECT_EQ(LevelUpEffect(body).ParticleCount(), 5) << "one burst, level " << level;
    // Longer than the particles' 0.3 s life, so the next level starts with none left and its count
    // of 5 is a fresh burst.
    RunFor(1.f);
    EXPECT_FALSE(LevelUpEffect(body).IsPlaying()) << "ran out, level " << level;
  }
}

TEST_F(BodyEffectsTest, APowerGateAtTheMaximumLevelPlaysNoLevelUpEffect) {
  // Level 5 is the fixture's default maximum.
  PlayerBody& body = *OpenLobby({5})[0];
  SignalExt::Fire(Hub::GameStarted);

  SignalExt::Fire(body.IncreasePower);
  Step(1);

  EXPECT_EQ(body.Level(), 5);
  EXPECT_FALSE(LevelUpEffect(body).IsPlaying());
}

// Each effect is handed its body and its particles when made, and names the part it lacks.
TEST_F(BodyEffectsTest, AnEffectIsHandedItsPartsAndNamesTheOneItLacks) {
  PlayerBody& body = *OpenLobby({1})[0];
  engine::ParticleSystem* burst = &FeverBurst(body);
  engine::TrailRenderer* trail = &FeverTrailOf(body);
  struct Case {
    std::string named;  // empty: made whole, it wakes
    std::function<void(engine::SceneObject&)> add;
  };
  const Case cases[] = {
      {"", [&](engine::SceneObject& o) {
         o.AddComponent<LevelUpVFX>(LevelUpVFX::Wiring{.playerBody = &body, .levelUpVFX = burst});
       }},
      {"levelUpVFX", [&](engine::SceneObject& o) {
         o.AddComponent<LevelUpVFX>(LevelUpVFX::Wiring{.playerBody = &body});
       }},
      {"_playerBody", [&](engine::SceneObject& o) {
         // This component reports the part with a leading underscore, unlike FeverTrail below.
         o.AddComponent<FeverModeVFX>(
             FeverModeVFX::Wiring{.ActivationVFX = burst, .TrailVFX = burst});
       }},
      {"TrailVFX", [&](engine::SceneObject& o) {
         o.AddComponent<FeverModeVFX>(
             FeverModeVFX::Wiring{.playerBody = &body, .ActivationVFX = burst});
       }},
      {"trail", [&](engine::SceneObject& o) {
         o.AddComponent<FeverTrail>(FeverTrail::Wiring{.playerBody = &body});
       }},
      {"playerBody", [&](engine::SceneObject& o) {
         o.AddComponent<FeverTrail>(FeverTrail::Wiring{.trail = trail});
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.named);
    engine::SceneObject& object = engine::Scene::Current().CreateObject("Partial Effect");
    object.AddComponent<engine::DestroyNotifier>();
    try {
      c.add(object);
      // A named case that gets this far has not thrown, and fails here. A throw skips this line,
      // and the handler wants both the object's name and the part's in the message.
      EXPECT_TRUE(c.named.empty()) << "created without " << c.named;
    } catch (const std::logic_error& e) {
      EXPECT_NE(std::string(e.what()).find("(Partial Effect) " + c.named + " is not set"),
                std::string::npos)
          << e.what();
    }
    engine::Scene::Current().Destroy(object);
  }
}

}  // namespace
