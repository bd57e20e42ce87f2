#pragma once

#include <cstddef>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/SynthLoop.h"

namespace engine {

// Renders a loop a piece at a time, so its cost can be spread over frames: one note, or one
// pass of a part's filter and mix (the last part's with the final clamp), at a time. Whatever the
// pieces, the finished clip is the one RenderLoop makes, to the bit.
class LoopRenderer {
 public:
  // Throws std::invalid_argument for a loop RenderLoop refuses.
  explicit LoopRenderer(SynthLoop loop);

  // Renders pieces until `samples` samples or more have been written (at least one piece, none
  // once finished). Returns whether the clip is finished.
  bool Render(std::size_t samples);
  bool Finished() const { return _finished; }
  // The finished clip, moved out (std::logic_error before it is finished).
  AudioClip TakeClip();

 private:
  std::size_t RenderPiece();  // the samples it wrote

  SynthLoop _loop;
  double _framesPerBeat = 0.0;
  AudioClip _clip;
  std::vector<float> _partSamples;  // the part being rendered, before its filter and gain
  std::size_t _part = 0;
  std::size_t _note = 0;  // == notes.size(): the part's filter and mix are next
  bool _finished = false;
};

}  // namespace engine
