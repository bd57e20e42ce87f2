#pragma once

#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/SpscQueue.h"

namespace engine {

// Mixes a few voices, each playing one clip at its own volume, under the listener's volume,
// into interleaved stereo frames for the audio device. Besides the voices that sources take and
// hold, a fixed pool of one-shot voices plays short sounds fire-and-forget: each play takes a
// voice that has fallen silent or, when all still sound, steals the one started longest ago.
//
// Two threads meet here. The game thread owns the voices: it takes one, gives it a clip,
// plays, stops and fades it; each call becomes a command in a lock-free queue, and nothing it
// does waits for the device. The device's thread calls Render, which applies the commands
// that have arrived and mixes; it never allocates, locks or frees. A replaced clip stays alive
// on the game side until the device has applied the command that replaced it (Update frees it
// then), so the device never reads freed samples and never drops the last reference itself.
// Headless, the null device renders on the game thread; tests call Render themselves.
class AudioMixer {
 public:
  static constexpr int kVoiceCount = 8;         // voices sources take
  static constexpr int kOneShotVoiceCount = 8;  // voices PlayOneShot shares out
  // Every volume change ramps over at least this long, so stepping a volume once a frame
  // sounds as a smooth fade, not a staircase of clicks. Seconds.
  static constexpr float kVolumeSmoothingSeconds = 0.02f;

  AudioMixer();
  AudioMixer(const AudioMixer&) = delete;
  AudioMixer& operator=(const AudioMixer&) = delete;

  // Game thread. A voice is an index in [0, kVoiceCount), -1 when every one is taken; the
  // calls below refuse anything else with std::out_of_range. A voice starts stopped, at full
  // volume, without a clip.
  int AcquireVoice();
  void ReleaseVoice(int voice);  // stops it and lets its clip go
  // Stops the voice and puts its playhead at the start of the new clip (nullptr: none).
  void SetClip(int voice, std::shared_ptr<const AudioClip> clip);
  const std::shared_ptr<const AudioClip>& Clip(int voice) const;
  void Play(int voice, bool loop);  // from the start of its clip; a voice without one stays silent
  void Stop(int voice);
  // Whether Play was the last word and a clip that does not loop has not run out yet (as far
  // as the device has rendered).
  bool IsPlaying(int voice) const;
  // Ramps the voice's volume linearly to `volume` ([0, 1]; NaN counts as 0) over `seconds` of
  // rendered sound, from wherever the voice's volume is when the device applies it; 0 or less
  // jumps at once. A later fade takes over from where this one got to.
  void FadeTo(int voice, float volume, float seconds);
  void SetVolume(int voice, float volume) { FadeTo(voice, volume, kVolumeSmoothingSeconds); }

  // Game thread. Plays `clip` once from its start at `volume` ([0, 1]; NaN counts as 0) on a
  // one-shot voice: a silent one, else the one whose sound started longest ago, cut off. An
  // empty clip or nullptr plays nothing. The clip is held until it has run out or been cut off
  // (Update lets it go then).
  void PlayOneShot(std::shared_ptr<const AudioClip> clip, float volume = 1.f);

  // Game thread, once a frame: hands over commands a full queue held back and frees the clips
  // the device has let go, one-shots' included. Allocates only when the queue was full.
  void Update();
  // Game thread, while no device renders: every voice free, silent and without a clip.
  void Clear();

  // The device's thread (the game thread headless): `frameCount` stereo frames into
  // `interleaved` (2 floats a frame, left first), overwriting it. Allocates nothing.
  void Render(float* interleaved, std::size_t frameCount);
  // Moves every voice, fade and the listener's ramp on by frameCount frames as Render would,
  // without making a sample: the headless device, where nobody listens.
  void Advance(std::size_t frameCount);

  // Any thread: frames rendered since the mixer was made or cleared, and a voice's place in its
  // clip as the last Render left it.
  std::uint64_t RenderedFrames() const { return _rendered.load(std::memory_order_acquire); }
  std::size_t Playhead(int voice) const;

 private:
  struct Command {
    enum class Kind : std::uint8_t { SetClip, Play, Stop, Fade, OneShot };
    Kind kind = Kind::Stop;
    std::uint8_t voice = 0;
    bool loop = false;
    const AudioClip* clip = nullptr;
    float volume = 0.f;
    std::uint32_t frames = 0;
    std::uint64_t serial = 0;
  };
  // A voice as the device's thread sees it.
  struct Voice {
    const AudioClip* clip = nullptr;
    std::size_t position = 0;
    bool playing = false;
    bool loop = false;
    float gain = 1.f;
    float target = 1.f;
    float step = 0.f;
    std::uint32_t rampLeft = 0;
    std::uint64_t playSerial = 0;
  };
  struct Retired {
    std::shared_ptr<const AudioClip> clip;
    std::uint64_t serial;  // freed once the device has applied this command
  };
  static constexpr std::size_t kChunkFrames = 256;
  // Sources' voices first, then the one-shot voices.
  static constexpr std::size_t kAllVoices = kVoiceCount + kOneShotVoiceCount;

  void CheckVoice(int voice, const char* operation) const;
  bool Sounding(std::size_t voice) const;  // Play was the last word and it has not run out
  std::size_t OneShotVoice() const;        // the one-shot voice the next play takes
  std::uint64_t Submit(Command command);
  void FlushBacklog();
  void Apply(const Command& command);
  void MixVoice(Voice& voice, int index, std::size_t frames);
  void RenderChunk(float* interleaved, std::size_t frames);
  void ApplyCommands();
  void Publish(std::size_t frameCount);  // playheads and the rendered count
  void AdvanceVoice(Voice& voice, int index, std::size_t frames);

  // Game thread.
  std::array<std::shared_ptr<const AudioClip>, kAllVoices> _held;
  std::array<bool, kVoiceCount> _taken{};
  std::array<std::uint64_t, kAllVoices> _playSerial{};  // 0: stopped
  std::uint64_t _nextSerial = 0;
  std::vector<Retired> _retired;
  std::vector<Command> _backlog;  // what a full queue could not take yet, in order

  // Between the threads.
  SpscQueue<Command, 1024> _queue;
  std::atomic<std::uint64_t> _applied{0};  // serial of the last command the device applied
  std::array<std::atomic<std::uint64_t>, kAllVoices> _ranOut{};  // serial of the Play that ran out
  std::array<std::atomic<std::size_t>, kVoiceCount> _playhead{};
  std::atomic<std::uint64_t> _rendered{0};

  // The device's thread.
  std::array<Voice, kAllVoices> _voices;
  float _master = 1.f;  // the listener's volume as it ramps to the latest value
  std::array<float, kChunkFrames> _mono{};
};

}  // namespace engine
