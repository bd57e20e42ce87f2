#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioMixer.h"
#include "engine/ui/UiEventSystem.h"
#include "framework/signals/Hub.h"
#include "framework/signals/SignalExt.h"
#include "game/player/MergeLogic.h"
#include "game/player/PlayerBody.h"
#include "game/profile/PlayerProfile.h"
#include "game/sounds/GameSounds.h"
#include "tests/game/content/ContentCopy.h"
#include "tests/support/game/GameScenario.h"

namespace {

using engine::kAudioSampleRate;

// Keeps every frame the mixer makes (the left channel; the right is the same), rendered on the
// game thread at each frame's end as the null device would advance it: what a player hears.
class RecordingDevice final : public engine::AudioDevice {
 public:
  bool Start(engine::AudioMixer& mixer) override {
    _mixer = &mixer;
    return true;
  }
  void Stop() override { _mixer = nullptr; }
  void AdvanceFrame(float deltaTime) override {
    if (!_mixer) return;
    _owed += double(deltaTime) * kAudioSampleRate;
    const auto frames = static_cast<std::size_t>(_owed);
    _owed -= double(frames);
    _block.resize(2 * frames);
    _mixer->Render(_block.data(), frames);
    for (std::size_t i = 0; i < frames; ++i) heard.push_back(_block[2 * i]);
  }

  std::vector<float> heard;

 private:
  engine::AudioMixer* _mixer = nullptr;
  double _owed = 0.0;
  std::vector<float> _block;
};

// The music is faded to nothing, but a float's hair of it may remain.
constexpr float kSilence = 1e-6f;
constexpr float kPowerZ = 15.f, kSpeedZ = 30.f, kWeakRowZ = 60.f, kStrongRowZ = 100.f;

// The shipped game with its music silent, so only the sound effects are heard, on a first
// stage of a power gate, a speed gate, a row of level-0 enemies the runner breaks and a row of
// ones above the top body level that stops it.
class GameSoundsTest : public GameScenario {
 protected:
  void SetUp() override {
    GameScenario::SetUp();
    course.Edit("music.json", [](nlohmann::json& music) { music["tracks"][0]["volume"] = 0; });
    course.Edit("stages/00-first-steps.json", [](nlohmann::json& stage) {
      stage["track"]["length"] = kStrongRowZ + 20.f;
      stage["gates"] = {{{"kind", "Power"}, {"x", 0}, {"z", kPowerZ}, {"size", {2.6, 2.6, 0.4}}},
                        {{"kind", "Speed"}, {"x", 0}, {"z", kSpeedZ}, {"size", {2.6, 2.6, 0.4}}}};
      const auto row = [](int level, float z) {
        nlohmann::json enemies = nlohmann::json::array();
        for (float x : {-2.2f, -0.73f, 0.73f, 2.2f})
          enemies.push_back({{"level", level}, {"x", x}});
        return nlohmann::json{{"z", z}, {"enemies", enemies}};
      };
      stage["rows"] = {row(0, kWeakRowZ), row(21, kStrongRowZ)};
    });
  }
  // The game's start resets the process's audio: the recording begins after it.
  void Start(std::vector<int> bodies) {
    StartGame(std::move(bodies), 0, course.Folder());
    engine::Audio::SetDevice(&device);
  }
  void TearDown() override {
    engine::Audio::SetDevice(nullptr);
    GameScenario::TearDown();
  }

  const engine::AudioClip& Clip(SoundBank::Which sound) const {
    return *game->Scene().gameSounds->Sounds().Clip(sound);
  }
  std::size_t Now() const { return device.heard.size(); }
  float Peak(std::size_t from, std::size_t to) const {
    float peak = 0.f;
    for (std::size_t i = from; i < std::min(to, Now()); ++i)
      peak = std::max(peak, std::fabs(device.heard[i]));
    return peak;
  }
  // Whether the clip sounds alone from `at` on, sample for sample.
  bool Alone(const engine::AudioClip& clip, std::size_t at) const {
    if (at + clip.samples.size() > Now()) return false;
    return std::equal(clip.samples.begin(), clip.samples.end(), device.heard.begin() + long(at),
                      [](float own, float heard) { return std::fabs(own - heard) < kSilence; }) &&
           Peak(at + clip.samples.size(), at + clip.samples.size() + 800) < kSilence;
  }
  // How much of what was heard from `at` on, over the clip's length, is that clip: 1 where it
  // sounds alone, near 0 where it does not sound.
  double Likeness(const engine::AudioClip& clip, std::size_t at) const {
    double both = 0.0, heard = 0.0, own = 0.0;
    for (std::size_t i = 0; i < clip.samples.size() && at + i < Now(); ++i) {
      both += double(device.heard[at + i]) * clip.samples[i];
      heard += double(device.heard[at + i]) * device.heard[at + i];
      own += double(clip.samples[i]) * clip.samples[i];
    }
    return heard > 0.0 && own > 0.0 ? both / std::sqrt(heard * own) : 0.0;
  }
  // Notes where in what is heard each publication of `signal` falls: the sample at which the
  // sounds started in its frame begin.
  template <class... Payload>
  void Mark(engine::Subject<Payload...>& signal, std::vector<std::size_t>& at) {
    marks.push_back(signal.Subscribe([this, &at](const Payload&...) { at.push_back(Now()); }));
  }

  ContentCopy course{KNOCKLINE_CONTENT_DIR};
  RecordingDevice device;
  std::vector<engine::Subscription> marks;
};

TEST_F(GameSoundsTest, EachMomentIsHeardAsItsOwnSoundWhenItHappens) {
  Start({2, 0, 0});
  RunFor(0.5f);
  ASSERT_TRUE(game->Scene().gameSounds->Sounds().AllMade()) << "made one a frame";
  EXPECT_LT(Peak(0, Now()), kSilence) << "nothing sounds in a lobby left alone";

  // The lobby: a merge, a drop on a body of another level, the play button; each alone.
  MergeLogic& merging = *game->Scene().mergeLogic;
  std::vector<std::size_t> merged, refused, clicked;
  Mark(merging.Merged, merged);
  Mark(merging.MergeRefused, refused);
  Mark(engine::UiEventSystem::Clicked(), clicked);
  const std::vector<PlayerBody*> squad = Squad();
  Drag(ScreenPointOf(*squad[2]), ScreenPointOf(*squad[1]));
  RunFor(1.f);
  Drag(ScreenPointOf(*squad[1]), ScreenPointOf(*squad[0]));
  RunFor(1.f);
  ASSERT_EQ(merged.size(), 1u);
  ASSERT_EQ(refused.size(), 1u);
  EXPECT_TRUE(Alone(Clip(&SoundsDef::merge), merged[0])) << "a rising chime";
  EXPECT_TRUE(Alone(Clip(&SoundsDef::mergeRefused), refused[0])) << "a dull buzz";
  EXPECT_LT(Peak(0, merged[0]), kSilence);

  // The run: each gate, fever, each row met, the win.
  PlayerBody& runner = Strongest();
  std::vector<std::size_t> power, speed, fever, hits, won;
  Mark(runner.IncreasePower, power);
  Mark(runner.IncreaseSpeed, speed);
  Mark(runner.ToggledFeverMode, fever);
  Mark(runner.CollideWithEnemies, hits);
  Mark(Hub::LevelComplete, won);
  PressButton("Play");
  ASSERT_EQ(clicked.size(), 1u);
  FingerDown();
  ASSERT_TRUE(SteerUntil(0.f, kSpeedZ + 8.f));
  runner.StartFeverMode();  // through the rows, both broken
  ASSERT_TRUE(RunUntil([&] { return !won.empty(); }, 20.f));
  RunFor(2.f);

  ASSERT_EQ(power.size(), 1u);
  ASSERT_EQ(speed.size(), 1u);
  ASSERT_EQ(hits.size(), 2u);
  ASSERT_EQ(won.size(), 1u);
  ASSERT_GE(fever.size(), 1u);
  struct Heard {
    const char* what;
    SoundBank::Which sound;
    std::size_t at;
    double likeness;  // at least
  };
  const Heard heard[] = {
      {"the click of Play", &SoundsDef::click, clicked[0], 0.99},
      {"the power gate", &SoundsDef::powerGate, power[0], 0.99},
      {"the speed gate", &SoundsDef::speedGate, speed[0], 0.99},
      {"fever's rising tone", &SoundsDef::feverStart, fever[0], 0.99},
      // A row met breaks: a thud, a snap and the recruits' chime all at once.
      {"the thud of the first row", &SoundsDef::rowHit, hits[0], 0.7},
      {"its joint's snap", &SoundsDef::jointBreak, hits[0], 0.2},
      {"its enemies recruited", &SoundsDef::recruit, hits[0], 0.4},
      {"the thud of the second row", &SoundsDef::rowHit, hits[1], 0.7},
      {"the fanfare", &SoundsDef::win, won[0], 0.99},
  };
  for (const Heard& h : heard) {
    const double likeness = Likeness(Clip(h.sound), h.at);
    EXPECT_GE(likeness, h.likeness) << h.what;
    // A frame earlier it was not yet there.
    EXPECT_LT(Likeness(Clip(h.sound), h.at - 800), 0.5 * likeness) << h.what << " starts then";
  }
}

TEST_F(GameSoundsTest, MomentsOfTheHubSoundOnceAFrame) {
  Start({0});
  RunFor(0.5f);
  struct Case {
    const char* what;
    Signal<>& signal;
    SoundBank::Which sound;
  };
  const Case cases[] = {
      {"two coins landing in one frame: one tick", Hub::CoinFlightComplete, &SoundsDef::coin},
      {"the level failed: a low cue", Hub::LevelFailed, &SoundsDef::fail}};
  for (const Case& c : cases) {
    const std::size_t at = Now();
    SignalExt::Fire(c.signal);
    SignalExt::Fire(c.signal);
    RunFor(float(Clip(c.sound).Seconds()) + 0.1f);
    EXPECT_TRUE(Alone(Clip(c.sound), at)) << c.what;
  }
}

TEST_F(GameSoundsTest, TheSoundSwitchSilencesEveryEffect) {
  Start({1, 0, 0});
  RunFor(0.5f);
  PlayerProfile::SetSoundDisabled(true);
  RunFor(0.1f);  // the listener's volume ramps down
  const std::size_t muted = Now();
  const std::vector<PlayerBody*> squad = Squad();
  Drag(ScreenPointOf(*squad[2]), ScreenPointOf(*squad[1]));
  Drag(ScreenPointOf(*squad[1]), ScreenPointOf(*squad[0]));
  std::vector<std::size_t> won;
  Mark(Hub::LevelComplete, won);
  PressButton("Play");
  FingerDown();
  ASSERT_TRUE(RunUntil([&] { return !won.empty(); }, 30.f));
  SignalExt::Fire(Hub::CoinFlightComplete);
  RunFor(1.5f);
  EXPECT_LT(Peak(muted, Now()), kSilence) << "merges, clicks, the run, the fanfare, a coin";

  PlayerProfile::SetSoundDisabled(false);
  RunFor(0.1f);
  const std::size_t on = Now();
  SignalExt::Fire(Hub::CoinFlightComplete);
  RunFor(0.2f);
  EXPECT_TRUE(Alone(Clip(&SoundsDef::coin), on)) << "heard again once switched on";
}

}  // namespace
