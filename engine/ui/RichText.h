#pragma once

#include <cstddef>
#include <glm/glm.hpp>
#include <string_view>
#include <vector>

namespace engine {

// The labels' markup: <b>...</b>, <color=#RRGGBB>, <color=#RRGGBBAA> or a colour name (white,
// black, red, green, blue, yellow) ... </color>, and <size=N>...</size> with N in canvas
// units. Tags nest up to kMaxDepth deep. A tag left open styles the rest of the text, so a
// forgotten closing tag never shows markup to the player; a closing tag that does not close
// the innermost open tag, and a tag that is unknown, malformed or too deep, stays in the text
// as written.
class RichText {
 public:
  static constexpr int kMaxDepth = 8;

  // A stretch of text with one style; begin and length index the parsed text.
  struct Run {
    std::size_t begin = 0;
    std::size_t length = 0;
    bool bold = false;
    bool hasColor = false;
    glm::vec4 color{1.f};  // when hasColor; otherwise the label's colour
    float size = 0.f;      // 0: the label's font size
  };

  // Replaces `out` with the runs of `text`; reuses its storage.
  static void Parse(std::string_view text, std::vector<Run>& out);
};

}  // namespace engine
