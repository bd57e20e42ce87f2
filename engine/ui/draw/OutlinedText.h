#pragma once

#include <imgui.h>

#include <glm/glm.hpp>

namespace engine {

// Text drawn with a ring of an outline colour around its letters: eight copies offset round
// the glyphs under the fill, so light letters read on a light ground and dark ones on a dark
// ground. Allocates nothing beyond ImGui's own buffers.
class OutlinedText {
 public:
  // `ringPixels`: the ring's thickness; below half a pixel only the fill is drawn. The
  // outline's alpha is taken times the fill's, so a fading label fades whole.
  static void Add(ImDrawList& list, ImFont* font, float pixelSize, ImVec2 at, const char* begin,
                  const char* end, glm::vec4 fill, glm::vec4 outline, float ringPixels);
};

}  // namespace engine
