/*
 * Drives a MusicPlayer frame by frame and checks what its audio source holds and how loud it is. A
 * case names a scene through OnSceneLoaded, lets game time pass, then reads CurrentlyPlaying,
 * NextTrack, the source's clip and its volume. A switch is a fade-out followed by a fade-in, and a
 * scene load that arrives during a fade waits for that fade to end. The run times are therefore
 * chosen to land inside a fade or just past its end.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "game/music/AudioEvent.h"
#include "game/music/MusicPlayer.h"
#include "game/music/MusicResources.h"
#include "tests/game/music/MusicTracks.h"
#include "tests/support/HostedTest.h"

namespace {

// Scenes "Lobby" and "Lobby Again" play the track "calm" (volume 0.5), "Race" plays "brisk"
// (0.8), "Long" plays "long" (0.6), a track too long to synthesise in one frame; "Quiet" has
// none. Each half of a cross-fade takes 1 s.
MusicDef Music() {
  MusicDef music{.TrackFadeoutTime = 1.f};
  MusicTrackDef longLoop = TestTrack("long", 0.6f, MusicKey::G);
  // Eight chords in place of the two TestTrack gives make the loop four times as long, at one bar
  // a chord.
  longLoop.progression = {1, 4, 5, 1, 6, 4, 5, 1};
  music.tracks = {TestTrack("calm", 0.5f), TestTrack("brisk", 0.8f, MusicKey::E), longLoop};
  music.MusicSceneList = {
      {"Lobby", "calm"}, {"Race", "brisk"}, {"Lobby Again", "calm"}, {"Long", "long"}};
  return music;
}

class MusicPlayerTest : public testsupport::HostedTest {
 protected:
  void SetUp() override {
    HostedTest::SetUp();
    engine::SceneObject& object = engine::Scene::Current().CreateObject("Music Player");
    // The object stays inactive while the component is added, so the player wakes, and checks its
    // wiring, at SetActive(true).
    object.SetActive(false);
    player = &object.AddComponent<MusicPlayer>(MusicPlayer::Wiring{.resources = resources});
    object.SetActive(true);
    host->Step(1);
  }

  // Loads the scene, then runs frames until `seconds` of game time have passed since.
  void Load(const char* scene, float seconds = 0.f) {
    player->OnSceneLoaded(scene);
    RunFor(seconds);
  }
  void RunFor(float seconds) {
    // The small margin keeps float rounding from adding a frame: 0.5 s is 30 frames of 1/60 s, and
    // a sum that falls just short of 0.5 must not run a 31st. Zero seconds run no frame.
    const float until = engine::Time::GameTime() + seconds;
    while (engine::Time::GameTime() < until - 1e-4f) host->Step(1);
  }
  float Volume() const { return player->Source()->Volume(); }
  const std::shared_ptr<const engine::AudioClip>& SourceClip() const {
    return player->Source()->Clip();
  }

  // Declared before the track references below, because members are initialised in this order and
  // the references point into it.
  std::shared_ptr<const MusicResources> resources = std::make_shared<MusicResources>(Music());
  const AudioEvent& calm = *resources->Track("calm");
  const AudioEvent& brisk = *resources->Track("brisk");
  const AudioEvent& longTrack = *resources->Track("long");
  MusicPlayer* player = nullptr;
};

TEST_F(MusicPlayerTest, TheFirstTrackStartsAtOnceAndFadesInOverTheFadeTime) {
  EXPECT_EQ(Volume(), 0.f);
  EXPECT_FALSE(player->Source()->IsPlaying()) << "nothing plays before a scene asks";
  Load("Lobby");
  host->Step(1);  // the fade-out from silence ends at once
  EXPECT_EQ(player->CurrentlyPlaying, &calm);
  EXPECT_EQ(SourceClip(), calm.Clip());
  EXPECT_TRUE(player->Source()->IsPlaying());
  EXPECT_TRUE(player->Source()->loop);
  EXPECT_EQ(Volume(), 0.f);

  RunFor(0.5f);
  // Half of the 1 s fade has run, so the volume is half of calm's 0.5.
  EXPECT_NEAR(Volume(), 0.25f, 0.01f);
  RunFor(0.55f);
  EXPECT_FLOAT_EQ(Volume(), 0.5f);
  RunFor(1.f);
  EXPECT_FLOAT_EQ(Volume(), 0.5f) << "the fade-in is over";
}

TEST_F(MusicPlayerTest, ALongTrackIsMadeOverFramesAndJoinsItsFadeIn) {
  Load("Long");
  host->Step(1);
  EXPECT_EQ(player->CurrentlyPlaying, &longTrack);
  EXPECT_EQ(SourceClip(), nullptr) << "no frame waits for the whole loop";
  // Starts at 1 for the frame already stepped above, so it counts frames since the load.
  int frames = 1;
  while (!player->Source()->IsPlaying()) {
    ASSERT_LT(++frames, 30) << "the track never started";
    host->Step(1);
  }
  EXPECT_GT(frames, 2);
  EXPECT_EQ(SourceClip(), longTrack.Clip());
  EXPECT_TRUE(player->Source()->loop);
  // The first frame went to the fade-out from silence, which leaves frames - 1 frames of fade-in:
  // a start seen at frame 11 expects 0.6 × 10 / 60 = 0.1.
  EXPECT_NEAR(Volume(), 0.6f * float(frames - 1) / 60.f, 1e-3f)
      << "the fade-in ran on from the first frame meanwhile";
  RunFor(1.f);
  EXPECT_FLOAT_EQ(Volume(), 0.6f);
}

TEST_F(MusicPlayerTest, ASceneWithoutATrackWhileOneIsMadeLeavesTheMusicSilent) {
  Load("Long");
  host->Step(1);
  // The source has had no clip yet, so it stays empty here, where a track that had started would
  // remain in it.
  Load("Quiet", 1.f);
  EXPECT_EQ(player->CurrentlyPlaying, nullptr);
  EXPECT_FALSE(player->Source()->IsPlaying());
  EXPECT_EQ(SourceClip(), nullptr);
  EXPECT_EQ(Volume(), 0.f);

  Load("Long", 2.f);  // what was made of it is kept
  EXPECT_EQ(SourceClip(), longTrack.Clip());
  EXPECT_FLOAT_EQ(Volume(), 0.6f);
}

TEST_F(MusicPlayerTest, ASceneWithTheTrackAlreadyPlayingChangesNothing) {
  Load("Lobby", 1.5f);
  const std::size_t playhead = engine::Audio::Mixer().Playhead(player->Source()->Voice());
  Load("Lobby Again", 0.2f);
  EXPECT_EQ(player->CurrentlyPlaying, &calm);
  EXPECT_EQ(player->NextTrack, nullptr);
  EXPECT_FLOAT_EQ(Volume(), 0.5f);
  // At 48000 samples a second, 0.2 s moves the playhead on by 9600 samples; the remainder covers a
  // loop that wrapped round in between.
  EXPECT_EQ(engine::Audio::Mixer().Playhead(player->Source()->Voice()),
            (playhead + std::size_t(0.2f * engine::kAudioSampleRate)) % calm.Clip()->samples.size())
      << "the track plays on, not restarted";
}

TEST_F(MusicPlayerTest, ASceneWithoutATrackFadesTheMusicOutAndLeavesItSilent) {
  Load("Lobby", 1.5f);
  Load("Quiet", 0.5f);
  EXPECT_NEAR(Volume(), 0.25f, 0.01f);
  RunFor(0.55f);
  EXPECT_EQ(Volume(), 0.f);
  EXPECT_EQ(player->CurrentlyPlaying, nullptr);
  EXPECT_EQ(SourceClip(), calm.Clip()) << "the last track stays in the source, at volume 0";
  EXPECT_TRUE(player->Source()->IsPlaying());
  RunFor(1.f);
  EXPECT_EQ(Volume(), 0.f);

  // The same track again after silence starts over with a fade-in.
  Load("Lobby", 0.1f);
  EXPECT_EQ(player->CurrentlyPlaying, &calm);
  // A tenth of a second into the 1 s fade-in gives at most about 0.05, so the volume started from
  // 0 again.
  EXPECT_GT(Volume(), 0.f);
  EXPECT_LT(Volume(), 0.1f);
}

TEST_F(MusicPlayerTest, ANewTrackCrossFadesOutThenIn) {
  Load("Lobby", 1.5f);
  Load("Race", 0.5f);
  EXPECT_EQ(SourceClip(), calm.Clip()) << "the old track fades out first";
  EXPECT_EQ(player->NextTrack, &brisk);
  EXPECT_NEAR(Volume(), 0.25f, 0.01f);
  RunFor(0.52f);
  EXPECT_EQ(player->CurrentlyPlaying, &brisk);
  EXPECT_EQ(SourceClip(), brisk.Clip());
  // At 1.02 s the fade-out is just over and the fade-in has had 0.02 s at most, which is 0.8 ×
  // 0.02 = 0.016.
  EXPECT_LT(Volume(), 0.02f);
  RunFor(0.5f);
  EXPECT_NEAR(Volume(), 0.4f, 0.02f);
  RunFor(0.6f);
  EXPECT_FLOAT_EQ(Volume(), 0.8f) << "up to the new track's own volume";
}

TEST_F(MusicPlayerTest, ASceneLoadDuringAFadeInWaitsForItToFinish) {
  Load("Lobby", 0.5f);
  const float halfway = Volume();
  Load("Race");
  float highest = halfway;
  int frames = 0;
  // NextTrack is set when the switch begins, so until then each frame must be as loud as the one
  // before or louder.
  while (!player->NextTrack) {
    host->Step(1);
    ASSERT_GE(Volume(), highest) << "no fade-out before the fade-in has ended";
    highest = Volume();
    ASSERT_LT(++frames, 60) << "the switch never started";
  }
  EXPECT_FLOAT_EQ(highest, 0.5f) << "the fade-in went all the way";
  // Half of the 1 s fade-in was left at the load, which is 30 frames.
  EXPECT_GE(frames, 30) << "the switch started once the fade-in was over";
  // Long enough for both halves of the cross-fade, 1 s each, with some frames to spare.
  RunFor(2.2f);
  EXPECT_EQ(player->CurrentlyPlaying, &brisk);
  EXPECT_FLOAT_EQ(Volume(), 0.8f);
}

TEST_F(MusicPlayerTest, ALaterLoadReplacesOrCancelsAPendingSwitch) {
  Load("Lobby", 0.5f);
  Load("Race");
  Load("Lobby Again");  // replaces the switch to brisk: calm is what plays by then
  // The fade-in has half a second left. Had the switch to brisk survived, its fade-out would have
  // ended after 1.5 s, and brisk would be playing by now.
  RunFor(2.f);
  EXPECT_EQ(player->CurrentlyPlaying, &calm);
  EXPECT_EQ(player->NextTrack, nullptr);
  EXPECT_FLOAT_EQ(Volume(), 0.5f);

  Load("Quiet", 0.5f);
  Load("Race");   // waits for the fade to silence...
  Load("Quiet");  // ...and is called off
  // The fade to silence ends after half a second, so a switch to brisk that was still pending
  // would be heard well before this ends.
  RunFor(2.5f);
  EXPECT_EQ(player->CurrentlyPlaying, nullptr);
  EXPECT_EQ(Volume(), 0.f);
  EXPECT_EQ(SourceClip(), calm.Clip());
}

TEST_F(MusicPlayerTest, TheComposedScenesLoadReachesThePlayerBeforeItsFirstFrame) {
  engine::SceneObject& object = engine::Scene::Current().CreateObject("Second Player");
  object.SetActive(false);
  auto& second = object.AddComponent<MusicPlayer>(
      MusicPlayer::Wiring{.resources = resources, .sceneName = "Race"});
  object.SetActive(true);
  EXPECT_EQ(second.MusicSettings, &resources->Settings());
  // OnSceneLoaded is not called in this case: the scene name in the wiring is enough to bring the
  // track in within two frames.
  host->Step(2);
  EXPECT_EQ(second.CurrentlyPlaying, &brisk);
}

TEST_F(MusicPlayerTest, APlayerWithoutItsResourcesIsRefusedByName) {
  engine::SceneObject& object = engine::Scene::Current().CreateObject("Lost Player");
  object.SetActive(false);
  object.AddComponent<MusicPlayer>(MusicPlayer::Wiring{.sceneName = "Race"});
  try {
    object.SetActive(true);
    FAIL() << "created without settings";
  } catch (const std::logic_error& error) {
    EXPECT_THAT(error.what(), ::testing::HasSubstr("(Lost Player) resources is not set"));
  }
}

TEST_F(MusicPlayerTest, IsTheScenesOneMusicPlayer) { EXPECT_EQ(MusicPlayer::Instance(), player); }

}  // namespace
