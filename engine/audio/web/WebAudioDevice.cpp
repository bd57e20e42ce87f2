/*
 * Feeds a browser's audio output from the game thread. The EM_JS functions own the page's side:
 * the context, the worklet that plays posted blocks, and the listeners that resume or suspend it,
 * all reached through Module.knocklineAudio. Each AdvanceFrame asks how far the speaker has got;
 * if the context is not playing, _idle moves the mixer on, otherwise PlanBlock decides how much to
 * skip and render, and the block is posted. _queued is in the context's own frame count, so it can
 * be compared directly with the speaker's position.
 */
#include "engine/audio/web/WebAudioDevice.h"

#include <emscripten.h>

#include <algorithm>
#include <utility>

#include "engine/audio/AudioFormat.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/BlockPlan.h"
#include "engine/core/Log.h"

namespace {

constexpr std::size_t kLeadFrames = engine::kAudioSampleRate * 8 / 100;  // 80 ms
// PlanBlock asks for no more than the lead, so with 80 ms this 250 ms cap is not reached; it
// matters if the lead is raised past it.
constexpr std::size_t kMaxBlockFrames = engine::kAudioSampleRate / 4;

}  // namespace

// The worklet's processor, loaded from a blob so the page needs no file of its own for it: it
// plays the posted blocks in order and silence when they run out.
EM_JS(int, knockline_audio_start, (int sampleRate), {
  const Context = window.AudioContext || window.webkitAudioContext;
  if (!Context) return 0;
  let context;
  try {
    context = new Context({sampleRate: sampleRate, latencyHint: 'interactive'});
  } catch (e) {
    return 0;
  }
  if (!context.audioWorklet) {
    // Nothing has been stored in Module yet, so knockline_audio_stop could not close this context
    // later.
    context.close();
    return 0;
  }
  const processor = () => {
    class KnocklineMixer extends AudioWorkletProcessor {
      constructor() {
        super();
        this.blocks = [];
        // Counts samples, not frames: the blocks are interleaved, so it moves by 2 per frame.
        this.at = 0;
        this.port.onmessage = (event) => this.blocks.push(event.data);
      }
      process(inputs, outputs) {
        const [left, right] = outputs[0];
        for (let i = 0; i < left.length; ++i) {
          const block = this.blocks[0];
          // A dry queue gives silence sample by sample, so a block that ends partway through this
          // call is followed by silence, not by stale output.
          if (!block) {
            left[i] = right[i] = 0;
            continue;
          }
          left[i] = block[this.at];
          right[i] = block[this.at + 1];
          this.at += 2;
          if (this.at >= block.length) {
            this.blocks.shift();
            this.at = 0;
          }
        }
        // Returning true keeps the processor alive while it has nothing to play.
        return true;
      }
    }
    registerProcessor('knockline-mixer', KnocklineMixer);
  };
  const source = URL.createObjectURL(
      new Blob(['(' + processor.toString() + ')()'], {type: 'application/javascript'}));
  const audio = {context: context, node: null, unlocked: false, gain: 1, loudest: 0, stopped: false,
                 gestures: ['pointerdown', 'pointerup', 'touchend', 'mousedown', 'keydown']};
  Module.knocklineAudio = audio;
  context.audioWorklet.addModule(source).then(() => {
    if (audio.stopped) return;
    audio.node = new AudioWorkletNode(context, 'knockline-mixer',
                                      {numberOfInputs: 0, outputChannelCount: [2]});
    audio.node.connect(context.destination);
  }).catch((e) => console.error('WebAudioDevice:: the mixer worklet did not load: ' + e));
  // A browser lets a context play from a gesture only; hidden, the page is quiet.
  audio.resume = () => {
    audio.unlocked = true;
    if (!document.hidden && context.state !== 'running') context.resume();
  };
  audio.visibility = () => {
    if (document.hidden) context.suspend();
    else if (audio.unlocked) context.resume();
  };
  for (const type of audio.gestures) window.addEventListener(type, audio.resume, true);
  document.addEventListener('visibilitychange', audio.visibility);
  Module.knocklineAudioState = () => {
    const state = {state: context.state, sampleRate: context.sampleRate, gain: audio.gain,
                   loudest: audio.loudest};
    audio.loudest = 0;
    return state;
  };
  return 1;
});

// The module may still be loading at this point. The stopped flag makes its completion handler
// return without building a node on the closed context.
EM_JS(void, knockline_audio_stop, (), {
  const audio = Module.knocklineAudio;
  if (!audio) return;
  audio.stopped = true;
  for (const type of audio.gestures) window.removeEventListener(type, audio.resume, true);
  document.removeEventListener('visibilitychange', audio.visibility);
  if (audio.node) audio.node.disconnect();
  audio.context.close();
  delete Module.knocklineAudio;
});

// Frames the speaker has played, or -1 while the context does not play.
EM_JS(double, knockline_audio_played, (), {
  const audio = Module.knocklineAudio;
  if (!audio || !audio.node || audio.context.state !== 'running') return -1;
  return Math.floor(audio.context.currentTime * audio.context.sampleRate);
});

// Call only in a frame where knockline_audio_played gave 0 or more, which shows that the node
// exists. The byte address becomes a float index by dividing by 4 (4096 is element 1024). The
// slice is a copy, so transferring its buffer to the worklet leaves the program's own memory
// attached and _block free for reuse.
EM_JS(void, knockline_audio_post, (const float* frames, int count, float gain), {
  const audio = Module.knocklineAudio;
  const block = HEAPF32.slice(frames >> 2, (frames >> 2) + count * 2);
  for (let i = 0; i < block.length; ++i) audio.loudest = Math.max(audio.loudest, Math.abs(block[i]));
  audio.gain = gain;
  audio.node.port.postMessage(block, [block.buffer]);
});

namespace engine {

bool WebAudioDevice::Start(AudioMixer& mixer) {
  Stop();
  if (!knockline_audio_start(kAudioSampleRate)) {
    Log::Warning(
        "WebAudioDevice:: this page has no AudioContext with an AudioWorklet (a page served "
        "from an origin that is not secure has none); playing without sound");
    return false;
  }
  // Set only on success: a null _mixer is what makes Stop and AdvanceFrame do nothing.
  _mixer = &mixer;
  _idle.Start(mixer);
  _queued = 0;
  _playing = false;
  // Holds the largest block the plan allows, so the resize in AdvanceFrame does not allocate.
  _block.reserve(kMaxBlockFrames * kAudioChannels);
  return true;
}

void WebAudioDevice::Stop() {
  if (!_mixer) return;
  knockline_audio_stop();
  _idle.Stop();
  _mixer = nullptr;
}

void WebAudioDevice::AdvanceFrame(float deltaTime) {
  if (!_mixer) return;
  const double played = knockline_audio_played();
  // A negative position also covers a worklet that is still loading, so the mixer keeps time from
  // the first frame.
  const bool wasPlaying = std::exchange(_playing, played >= 0.0);
  if (!_playing) return _idle.AdvanceFrame(deltaTime);
  // The context's clock stands still while suspended and earlier blocks wait in the worklet, so
  // _queued may be ahead of the speaker here; taking the larger value keeps those blocks counted.
  const auto speaker = static_cast<std::uint64_t>(played);
  // The idle clock moved the mixer on until now: the speaker's time before it is not owed.
  if (!wasPlaying) _queued = std::max(_queued, speaker);
  // With a lead of 4000, a speaker at 10000 and a queue reaching 12000, 2000 frames are rendered.
  const BlockPlan plan = PlanBlock(speaker, _queued, kLeadFrames, kMaxBlockFrames);
  if (plan.skip > 0) {
    // The mixer moves on by at most one second while _queued takes the whole gap: after three dry
    // seconds the sounds advance by one, yet the next block still lines up with the speaker.
    _mixer->Advance(static_cast<std::size_t>(
        std::min<std::uint64_t>(plan.skip, std::uint64_t(kAudioSampleRate))));
    _queued += plan.skip;
  }
  if (plan.frames == 0) return;
  _block.resize(plan.frames * kAudioChannels);
  _mixer->Render(_block.data(), plan.frames);
  // The volume is only recorded for knocklineAudioState; it does not scale the block.
  knockline_audio_post(_block.data(), static_cast<int>(plan.frames), AudioListener::Volume());
  _queued += plan.frames;
}

}  // namespace engine
