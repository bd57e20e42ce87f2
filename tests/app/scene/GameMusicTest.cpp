#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "game/music/AudioEvent.h"
#include "game/music/MusicPlayer.h"
#include "game/profile/PlayerProfile.h"
#include "tests/support/game/GameScenario.h"

namespace {

// The composed game's music: the scene's track from music.json, faded in, under the sound
// switch.
class GameMusicTest : public GameScenario {
 protected:
  // The loudest sample of the next tenth of a second the mixer would play.
  static float Peak() {
    std::vector<float> block(2 * engine::kAudioSampleRate / 10);
    engine::Audio::Mixer().Render(block.data(), block.size() / 2);
    float peak = 0.f;
    for (float s : block) peak = std::max(peak, std::fabs(s));
    return peak;
  }
};

TEST_F(GameMusicTest, TheScenesTrackFadesInAndTheSoundSwitchSilencesIt) {
  StartGame({0, 0, 0});
  MusicPlayer& player = *game->Scene().musicPlayer;
  EXPECT_EQ(MusicPlayer::Instance(), &player);
  ASSERT_NE(player.CurrentlyPlaying, nullptr) << "the game's scene has a track";
  EXPECT_EQ(player.CurrentlyPlaying->Id(), "sunny-lanes");
  RunFor(1.2f);
  EXPECT_FLOAT_EQ(player.Source()->Volume(), player.CurrentlyPlaying->SampleVolume());
  EXPECT_GT(Peak(), 0.01f) << "it is heard";

  PlayerProfile::SetSoundDisabled(true);
  Peak();  // the listener's volume ramps down
  EXPECT_EQ(Peak(), 0.f);
  PlayerProfile::SetSoundDisabled(false);
  Peak();
  EXPECT_GT(Peak(), 0.01f);
}

}  // namespace
