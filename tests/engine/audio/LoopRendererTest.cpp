/*
 * Checks that a synth loop rendered piece by piece comes out the same as one rendered in a single
 * go. LoopRenderer::Render takes a budget of samples and returns true once the loop is finished,
 * after which TakeClip hands over the result.
 */
#include <gtest/gtest.h>

#include <cstddef>
#include <limits>
#include <stdexcept>

#include "engine/audio/LoopRenderer.h"
#include "engine/audio/Pitch.h"
#include "engine/audio/SynthLoop.h"

namespace {

using engine::Waveform;

// Three parts, the middle one silent, with notes that wrap round the loop's end.
engine::SynthLoop Parts() {
  engine::SynthLoop loop{.name = "parts", .tempo = 150.f, .lengthBeats = 8.f};
  engine::SynthPart pad{.instrument = {.waveform = Waveform::Triangle,
                                       .envelope = {0.1f, 0.2f, 0.5f, 0.8f},
                                       .lowPassHz = 700.f,
                                       .gain = 0.4f}};
  engine::SynthPart lead{.instrument = {.waveform = Waveform::Square, .gain = 0.1f}};
  for (int beat = 0; beat < 8; ++beat) {
    // The first note starts at beat -0.5 and the last runs from 6.5 to 8.5 in a loop of 8 beats,
    // so both ends wrap.
    pad.notes.push_back({float(beat) - 0.5f, 2.f, engine::NoteFrequency(48 + beat), 0.7f});
    lead.notes.push_back({float(beat) + 0.25f, 0.5f, engine::NoteFrequency(72 - beat), 1.f});
  }
  loop.parts = {pad, engine::SynthPart{}, lead};
  return loop;
}

TEST(LoopRendererTest, AnyPiecesMakeTheClipRenderLoopMakesToTheBit) {
  const engine::AudioClip whole = engine::RenderLoop(Parts());
  constexpr std::size_t kAll = std::numeric_limits<std::size_t>::max();
  struct Case {
    std::size_t samples;  // per call
    bool severalCalls;
  };
  for (const Case c : {Case{1, true}, Case{5000, true}, Case{100000, true}, Case{kAll, false}}) {
    SCOPED_TRACE(c.samples);
    engine::LoopRenderer renderer(Parts());
    int calls = 1;
    while (!renderer.Render(c.samples)) ++calls;
    // Makes sure the small budgets really split the work and the unlimited one does not.
    EXPECT_EQ(calls > 1, c.severalCalls);
    EXPECT_TRUE(renderer.Render(c.samples)) << "a finished loop stays finished";
    const engine::AudioClip pieced = renderer.TakeClip();
    EXPECT_EQ(pieced.name, "parts");
    EXPECT_EQ(pieced.samples, whole.samples);
  }
}

TEST(LoopRendererTest, OnePieceAtATimeAndNoClipBeforeTheLast) {
  engine::LoopRenderer renderer(Parts());
  int pieces = 1;
  while (!renderer.Render(1)) ++pieces;
  // 19 pieces: nine for the pad, one for the part without notes and nine for the lead. Even a
  // budget of one sample does a whole piece, so each call makes progress.
  EXPECT_EQ(pieces, 8 + 1 + 1 + 8 + 1) << "each note, then each part's filter and mix";

  engine::LoopRenderer unfinished(Parts());
  unfinished.Render(1);
  EXPECT_FALSE(unfinished.Finished());
  // Taking the clip early throws, so a half-mixed loop cannot be played by mistake.
  EXPECT_THROW(unfinished.TakeClip(), std::logic_error);
}

}  // namespace
