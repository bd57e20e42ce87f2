#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "bench/support/AllocationCounter.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/Pitch.h"
#include "engine/audio/SynthLoop.h"

namespace {

// Eight bars of a pad, a bass and plucked tones at 92 beats a minute: a loop like the game's.
engine::SynthLoop Track() {
  engine::SynthLoop loop{.name = "bench", .tempo = 92.f, .lengthBeats = 32.f};
  engine::SynthPart pad{.instrument = {.waveform = engine::Waveform::Triangle,
                                       .envelope = {0.6f, 0.5f, 0.7f, 1.f},
                                       .lowPassHz = 900.f,
                                       .gain = 0.22f}};
  engine::SynthPart bass{.instrument = {.envelope = {0.01f, 0.3f, 0.5f, 0.3f}, .gain = 0.35f}};
  engine::SynthPart pluck{
      .instrument = {.envelope = {0.005f, 0.25f, 0.2f, 0.4f}, .lowPassHz = 2500.f, .gain = 0.12f}};
  for (int bar = 0; bar < 8; ++bar) {
    const int root = 53 + (bar * 5) % 12;
    const float start = 4.f * float(bar);
    for (int tone : {0, 4, 7})
      pad.notes.push_back({start, 4.f, engine::NoteFrequency(root + tone), 0.6f});
    bass.notes.push_back({start, 1.5f, engine::NoteFrequency(root - 12), 0.8f});
    bass.notes.push_back({start + 2.f, 1.5f, engine::NoteFrequency(root - 5), 0.8f});
    for (int step = 0; step < 8; ++step)
      pluck.notes.push_back({start + 0.5f * float(step), 0.4f,
                             engine::NoteFrequency(root + 12 + step % 4 * 3), 0.5f});
  }
  loop.parts = {pad, bass, pluck};
  return loop;
}

// One second of the mixer as a device pulls it (blocks of 1024 frames) while the music plays
// and the game sets its volume once a frame, as the music player does during a fade. Goal:
// no allocation at all.
void BM_MixerRendersOneSecond(benchmark::State& state) {
  engine::AudioMixer mixer;
  const int voice = mixer.AcquireVoice();
  mixer.SetClip(voice, std::make_shared<const engine::AudioClip>(engine::RenderLoop(Track())));
  mixer.Play(voice, true);
  constexpr std::size_t kBlock = 1024;
  std::vector<float> block(kBlock * engine::kAudioChannels);
  constexpr std::size_t kBlocksPerSecond = engine::kAudioSampleRate / kBlock;
  for (std::size_t i = 0; i < 4 * kBlocksPerSecond; ++i) mixer.Render(block.data(), kBlock);
  mixer.Update();

  float volume = 0.f;
  const std::uint64_t before = bench::AllocationCount();
  for (auto _ : state) {
    // A volume step for each block: about one a frame.
    for (std::size_t i = 0; i < kBlocksPerSecond; ++i) {
      volume = volume >= 1.f ? 0.f : volume + 1.f / 60.f;
      mixer.SetVolume(voice, volume);
      mixer.Update();
      mixer.Render(block.data(), kBlock);
    }
    benchmark::DoNotOptimize(block.data());
  }
  bench::ReportAllocationsPerIteration(state, "allocations", before);
  state.SetItemsProcessed(state.iterations() * std::int64_t(kBlocksPerSecond * kBlock));
}
BENCHMARK(BM_MixerRendersOneSecond)->Unit(benchmark::kMicrosecond);

// One second of the mixer while the game fires a short sound every frame over the music, so the
// one-shot pool fills and steals. Goal: no allocation at all.
void BM_MixerPlaysOneShots(benchmark::State& state) {
  engine::AudioMixer mixer;
  const int voice = mixer.AcquireVoice();
  mixer.SetClip(voice, std::make_shared<const engine::AudioClip>(engine::RenderLoop(Track())));
  mixer.Play(voice, true);
  const auto tick = std::make_shared<const engine::AudioClip>(
      engine::AudioClip{"tick", std::vector<float>(engine::kAudioSampleRate / 2, 0.1f)});
  constexpr std::size_t kBlock = 800;  // a 60 Hz frame
  std::vector<float> block(kBlock * engine::kAudioChannels);
  for (int i = 0; i < 60; ++i) {
    mixer.PlayOneShot(tick);
    mixer.Update();
    mixer.Render(block.data(), kBlock);
  }

  const std::uint64_t before = bench::AllocationCount();
  for (auto _ : state) {
    for (int i = 0; i < 60; ++i) {
      mixer.PlayOneShot(tick, 0.8f);
      mixer.Update();
      mixer.Render(block.data(), kBlock);
    }
    benchmark::DoNotOptimize(block.data());
  }
  bench::ReportAllocationsPerIteration(state, "allocations", before);
}
BENCHMARK(BM_MixerPlaysOneShots)->Unit(benchmark::kMicrosecond);

// Synthesising that loop (about 21 s of sound), as a track's first play does.
void BM_SynthesiseLoop(benchmark::State& state) {
  const engine::SynthLoop loop = Track();
  for (auto _ : state) benchmark::DoNotOptimize(engine::RenderLoop(loop).samples.data());
}
BENCHMARK(BM_SynthesiseLoop)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
