/*
 * Decodes UTF-8 one code point at a time and reports the first one outside the baked spans. A
 * stray, cut-off or wrongly continued sequence decodes to U+FFFD, which lies in neither span and
 * so counts as missing.
 */
#include "engine/ui/FontGlyphs.h"

namespace engine {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

// The code point at text[at], moving `at` past it.
char32_t Next(std::string_view text, std::size_t& at) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(at++);
  if (lead < 0x80) return lead;
  // The -1 marks a continuation byte (0x80 to 0xBF), which cannot lead a sequence.
  int more = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : -1;
  // Checked up front so that the loop never reads past the end of the text.
  if (more < 0 || at + static_cast<std::size_t>(more) > text.size()) return kReplacement;
  // Keeps the lead's payload bits: for 0xC3 0xA9, 0xC3 & 0x1F = 3, then (3 << 6) | 0x29 = 0xE9.
  char32_t point = lead & (0x3F >> more);
  for (; more > 0; --more) {
    const unsigned char next = byte(at);
    if ((next & 0xC0) != 0x80) return kReplacement;
    point = (point << 6) | (next & 0x3F);
    ++at;
  }
  return point;
}

}  // namespace

bool FontGlyphs::Has(char32_t codePoint) {
  for (const Span& span : kSpans)
    if (codePoint >= span.first && codePoint <= span.last) return true;
  return false;
}

std::optional<char32_t> FontGlyphs::FirstMissing(std::string_view text) {
  for (std::size_t at = 0; at < text.size();)
    if (const char32_t point = Next(text, at); !Has(point)) return point;
  return std::nullopt;
}

}  // namespace engine
