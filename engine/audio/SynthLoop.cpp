/*
 * Renders a loop in one call, with a budget so large that Render returns only when finished.
 */
#include "engine/audio/SynthLoop.h"

#include <limits>

#include "engine/audio/LoopRenderer.h"

namespace engine {

AudioClip RenderLoop(const SynthLoop& loop) {
  LoopRenderer renderer(loop);
  renderer.Render(std::numeric_limits<std::size_t>::max());
  return renderer.TakeClip();
}

}  // namespace engine
