#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace engine {

// The code points the UI's fonts are baked with (the atlas holds no others: a letter outside
// them draws as a box): Latin-1 and the arrows. A text the game shows is checked against them
// where it is read, so a missing glyph is a content error, not a box on screen.
class FontGlyphs {
 public:
  struct Span {
    char32_t first;
    char32_t last;  // included
  };
  static constexpr std::array<Span, 2> kSpans{{{0x0020, 0x00FF}, {0x2190, 0x21FF}}};

  static bool Has(char32_t codePoint);
  // The first code point of UTF-8 `text` that no span holds; nothing when all are drawn. A
  // byte that starts no valid sequence counts as U+FFFD, which is not drawn.
  static std::optional<char32_t> FirstMissing(std::string_view text);
};

}  // namespace engine
