/*
 * Turns the game thread's calls into numbered commands, which the device's thread applies at the
 * start of Render or Advance before it moves the voices on. The serials also carry news back:
 * _applied tells Update which replaced clips may go, and _ranOut, set against _playSerial, tells
 * whether a voice still sounds. Commands that find the queue full wait in _backlog and go out
 * first, which keeps their order. Clear resets the state of both threads, so it needs the device
 * to be idle.
 */
#include "engine/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "engine/audio/AudioListener.h"

namespace engine {
namespace {

float ClampVolume(float volume) { return volume >= 0.f ? std::min(volume, 1.f) : 0.f; }

// Rounds to the nearest frame, so 0.02 s becomes 960. The negated test also sends NaN to 0, and
// the cap comes before the cast because converting a double too large for the type is undefined.
std::uint32_t FramesOf(float seconds) {
  if (!(seconds > 0.f)) return 0;
  const double frames = std::round(double(seconds) * kAudioSampleRate);
  return frames >= double(UINT32_MAX) ? UINT32_MAX : std::uint32_t(frames);
}

// The listener's volume moves at most this much a frame, so muting never clicks.
constexpr float kMasterStep = 1.f / (AudioMixer::kVolumeSmoothingSeconds * kAudioSampleRate);

}  // namespace

AudioMixer::AudioMixer() {
  _retired.reserve(kAllVoices * 2);
  _master = AudioListener::Volume();
}

void AudioMixer::CheckVoice(int voice, const char* operation) const {
  if (voice < 0 || voice >= kVoiceCount || !_taken[std::size_t(voice)])
    throw std::out_of_range(std::string("AudioMixer::") + operation + ": " + std::to_string(voice) +
                            " is no voice taken from this mixer");
}

int AudioMixer::AcquireVoice() {
  for (int v = 0; v < kVoiceCount; ++v) {
    if (_taken[std::size_t(v)]) continue;
    _taken[std::size_t(v)] = true;
    // The gain and ramp of the last holder outlast a release. Zero seconds becomes zero frames,
    // which Apply treats as a jump, so the voice starts at full volume.
    FadeTo(v, 1.f, 0.f);
    return v;
  }
  return -1;
}

void AudioMixer::ReleaseVoice(int voice) {
  CheckVoice(voice, "ReleaseVoice");
  // Must run while the voice still counts as taken, since SetClip checks that.
  SetClip(voice, nullptr);
  _taken[std::size_t(voice)] = false;
}

void AudioMixer::SetClip(int voice, std::shared_ptr<const AudioClip> clip) {
  CheckVoice(voice, "SetClip");
  Command command{.kind = Command::Kind::SetClip, .voice = std::uint8_t(voice), .clip = clip.get()};
  const std::uint64_t serial = Submit(command);
  std::shared_ptr<const AudioClip>& held = _held[std::size_t(voice)];
  if (held) _retired.push_back({std::move(held), serial});
  held = std::move(clip);
  // Serials begin at 1, so 0 matches no play and the voice reads as stopped at once, before the
  // device has applied the command.
  _playSerial[std::size_t(voice)] = 0;
}

const std::shared_ptr<const AudioClip>& AudioMixer::Clip(int voice) const {
  CheckVoice(voice, "Clip");
  return _held[std::size_t(voice)];
}

void AudioMixer::Play(int voice, bool loop) {
  CheckVoice(voice, "Play");
  _playSerial[std::size_t(voice)] =
      Submit({.kind = Command::Kind::Play, .voice = std::uint8_t(voice), .loop = loop});
}

void AudioMixer::Stop(int voice) {
  CheckVoice(voice, "Stop");
  Submit({.kind = Command::Kind::Stop, .voice = std::uint8_t(voice)});
  _playSerial[std::size_t(voice)] = 0;
}

bool AudioMixer::IsPlaying(int voice) const {
  CheckVoice(voice, "IsPlaying");
  return Sounding(std::size_t(voice));
}

bool AudioMixer::Sounding(std::size_t voice) const {
  const std::uint64_t played = _playSerial[voice];
  // Comparing serials keeps a late report of an earlier play from ending a newer one: if play 7
  // has run out and play 9 is submitted, 7 differs from 9 and the voice still sounds.
  return played != 0 && _ranOut[voice].load(std::memory_order_acquire) != played;
}

std::size_t AudioMixer::OneShotVoice() const {
  std::size_t oldest = kVoiceCount;
  for (std::size_t v = kVoiceCount; v < kAllVoices; ++v) {
    if (!Sounding(v)) return v;
    if (_playSerial[v] < _playSerial[oldest]) oldest = v;
  }
  return oldest;
}

void AudioMixer::PlayOneShot(std::shared_ptr<const AudioClip> clip, float volume) {
  if (!clip || clip->samples.empty()) return;
  const std::size_t voice = OneShotVoice();
  const std::uint64_t serial = Submit({.kind = Command::Kind::OneShot,
                                       .voice = std::uint8_t(voice),
                                       .clip = clip.get(),
                                       .volume = ClampVolume(volume)});
  std::shared_ptr<const AudioClip>& held = _held[voice];
  // The same clip again needs no keeping alive beyond what is held.
  if (held && held != clip) _retired.push_back({std::move(held), serial});
  held = std::move(clip);
  _playSerial[voice] = serial;
}

void AudioMixer::FadeTo(int voice, float volume, float seconds) {
  CheckVoice(voice, "FadeTo");
  Submit({.kind = Command::Kind::Fade,
          .voice = std::uint8_t(voice),
          .volume = ClampVolume(volume),
          .frames = FramesOf(seconds)});
}

std::uint64_t AudioMixer::Submit(Command command) {
  command.serial = ++_nextSerial;
  FlushBacklog();
  // While older commands wait, a new one must join them even if the queue has room again, or it
  // would overtake them.
  if (!_backlog.empty() || !_queue.TryPush(command)) _backlog.push_back(command);
  return command.serial;
}

void AudioMixer::FlushBacklog() {
  std::size_t sent = 0;
  while (sent < _backlog.size() && _queue.TryPush(_backlog[sent])) ++sent;
  _backlog.erase(_backlog.begin(), _backlog.begin() + std::ptrdiff_t(sent));
}

void AudioMixer::Update() {
  FlushBacklog();
  const std::uint64_t applied = _applied.load(std::memory_order_acquire);
  std::erase_if(_retired, [applied](const Retired& r) { return r.serial <= applied; });
  // A one-shot that has run out is read no more: its clip goes now, not when its voice is next
  // taken.
  for (std::size_t v = kVoiceCount; v < kAllVoices; ++v)
    if (_held[v] && !Sounding(v)) _held[v].reset();
}

void AudioMixer::Clear() {
  _queue.Clear();
  _held = {};
  _taken = {};
  _playSerial = {};
  // Serials restart together with the counters they are compared with: an _applied left at 500
  // would free a clip replaced by command 3 before the device had applied it.
  _nextSerial = 0;
  _retired.clear();
  _backlog.clear();
  _applied.store(0);
  for (auto& ranOut : _ranOut) ranOut.store(0);
  for (auto& playhead : _playhead) playhead.store(0);
  _rendered.store(0);
  _voices = {};
  _master = AudioListener::Volume();
}

std::size_t AudioMixer::Playhead(int voice) const {
  // Checks the range but not _taken, which belongs to the game thread, while this may be called
  // from any.
  if (voice < 0 || voice >= kVoiceCount)
    throw std::out_of_range("AudioMixer::Playhead: " + std::to_string(voice) + " is no voice");
  return _playhead[std::size_t(voice)].load(std::memory_order_relaxed);
}

void AudioMixer::Apply(const Command& command) {
  Voice& voice = _voices[command.voice];
  switch (command.kind) {
    case Command::Kind::SetClip:
      voice.clip = command.clip;
      voice.position = 0;
      voice.playing = false;
      break;
    case Command::Kind::Play:
      voice.position = 0;
      voice.loop = command.loop;
      voice.playSerial = command.serial;
      voice.playing = voice.clip && !voice.clip->samples.empty();
      // Nothing to play runs out at once.
      if (!voice.playing) _ranOut[command.voice].store(command.serial, std::memory_order_release);
      break;
    case Command::Kind::Stop:
      voice.playing = false;
      break;
    case Command::Kind::OneShot:
      // Replaces the whole voice, so no loop flag, position or ramp of a sound cut off here
      // survives; gain equals target, so no fade is left to run.
      voice = {.clip = command.clip,
               .playing = true,
               .gain = command.volume,
               .target = command.volume,
               .playSerial = command.serial};
      break;
    case Command::Kind::Fade:
      voice.target = command.volume;
      voice.rampLeft = command.frames;
      // The step starts from the present gain: from 0.5 to 1 over 100 frames it is 0.005. Zero
      // frames needs its own branch, as it would divide by zero.
      if (command.frames == 0)
        voice.gain = command.volume;
      else
        voice.step = (voice.target - voice.gain) / float(command.frames);
      break;
  }
}

void AudioMixer::ApplyCommands() {
  Command command;
  std::uint64_t last = 0;
  while (_queue.TryPop(command)) {
    Apply(command);
    // Commands arrive in the order they were submitted, so the last serial covers those before it;
    // 0 means that nothing arrived.
    last = command.serial;
  }
  // Published before mixing: from here on no replaced clip is read.
  if (last != 0) _applied.store(last, std::memory_order_release);
}

void AudioMixer::Publish(std::size_t frameCount) {
  for (int v = 0; v < kVoiceCount; ++v)
    _playhead[std::size_t(v)].store(_voices[std::size_t(v)].position, std::memory_order_relaxed);
  _rendered.fetch_add(frameCount, std::memory_order_release);
}

void AudioMixer::Render(float* interleaved, std::size_t frameCount) {
  ApplyCommands();
  for (std::size_t done = 0; done < frameCount;) {
    const std::size_t frames = std::min(kChunkFrames, frameCount - done);
    RenderChunk(interleaved + done * kAudioChannels, frames);
    done += frames;
  }
  Publish(frameCount);
}

void AudioMixer::Advance(std::size_t frameCount) {
  ApplyCommands();
  for (std::size_t v = 0; v < kAllVoices; ++v) AdvanceVoice(_voices[v], int(v), frameCount);
  // The listener's ramp, as RenderChunk steps it a frame at a time.
  const float listener = AudioListener::Volume();
  // A full sweep takes 960 frames, so 480 allow a move of up to 0.5.
  const float reach = kMasterStep * static_cast<float>(frameCount);
  _master += std::clamp(listener - _master, -reach, reach);
  Publish(frameCount);
}

void AudioMixer::AdvanceVoice(Voice& voice, int index, std::size_t frames) {
  if (voice.playing) {
    const std::size_t length = voice.clip->samples.size();
    const std::size_t left = length - voice.position;
    // At position 90 of a 100-frame clip, 30 frames on is position 20 when looping; otherwise the
    // clip runs out, as it also does on exactly the 10 left. A playing voice has a non-empty clip,
    // so the modulo never divides by zero.
    if (frames < left || voice.loop) {
      voice.position = (voice.position + frames) % length;
    } else {  // it runs out within these frames
      voice.position = 0;
      voice.playing = false;
      _ranOut[std::size_t(index)].store(voice.playSerial, std::memory_order_release);
    }
  }
  // A fade runs on in time whether the voice sounds or not.
  if (voice.rampLeft == 0) return;
  if (voice.rampLeft <= frames) {
    voice.gain = voice.target;
    voice.rampLeft = 0;
  } else {
    voice.gain += voice.step * float(frames);
    voice.rampLeft -= std::uint32_t(frames);
  }
}

void AudioMixer::MixVoice(Voice& voice, int index, std::size_t frames) {
  std::size_t i = 0;
  if (voice.playing) {
    const std::vector<float>& samples = voice.clip->samples;
    for (; i < frames; ++i) {
      _mono[i] += samples[voice.position] * voice.gain;
      // The last frame of a ramp takes the target itself, so rounding errors from the repeated
      // steps do not remain.
      if (voice.rampLeft != 0)
        voice.gain = --voice.rampLeft == 0 ? voice.target : voice.gain + voice.step;
      if (++voice.position == samples.size()) {
        voice.position = 0;
        if (voice.loop) continue;
        voice.playing = false;
        // The samples must not be read after this store: once the game thread sees it, Update may
        // free a one-shot's clip.
        _ranOut[std::size_t(index)].store(voice.playSerial, std::memory_order_release);
        // The frame just mixed counts as used, but break skips the loop's own increment; without
        // this the fade below would run one frame too far.
        ++i;
        break;
      }
    }
  }
  // A fade runs on in time while the voice is silent.
  const std::size_t idle = frames - i;
  if (voice.rampLeft == 0 || idle == 0) return;
  if (voice.rampLeft <= idle) {
    voice.gain = voice.target;
    voice.rampLeft = 0;
  } else {
    voice.gain += voice.step * float(idle);
    voice.rampLeft -= std::uint32_t(idle);
  }
}

void AudioMixer::RenderChunk(float* interleaved, std::size_t frames) {
  std::fill_n(_mono.begin(), frames, 0.f);
  for (std::size_t v = 0; v < kAllVoices; ++v) MixVoice(_voices[v], int(v), frames);
  const float listener = AudioListener::Volume();
  for (std::size_t i = 0; i < frames; ++i) {
    _master += std::clamp(listener - _master, -kMasterStep, kMasterStep);
    // Voices add up, so two at 0.8 reach 1.6 and are held at 1 here.
    const float sample = std::clamp(_mono[i] * _master, -1.f, 1.f);
    interleaved[2 * i] = sample;
    interleaved[2 * i + 1] = sample;
  }
}

}  // namespace engine
