/*
 * Holds one process-wide pointer to the metrics in use and falls back to fixed-width metrics while
 * it is null.
 */
#include "engine/ui/FontMetrics.h"

#include "engine/core/StaticServices.h"

namespace engine {
namespace {

const FixedFontMetrics kFixed;

const FontMetrics*& Installed() {
  // The initialiser runs on the first call only, so the reset is registered once.
  static const FontMetrics** installed = [] {
    static const FontMetrics* slot = nullptr;
    RegisterStaticReset([] { FontMetrics::Set(nullptr); });
    return &slot;
  }();
  return *installed;
}

}  // namespace

const FontMetrics& FontMetrics::Current() {
  const FontMetrics* installed = Installed();
  return installed ? *installed : kFixed;
}

void FontMetrics::Set(const FontMetrics* metrics) { Installed() = metrics; }

float FixedFontMetrics::TextWidth(std::string_view text, float pixelSize, bool bold) const {
  int codePoints = 0;
  // Continuation bytes (10xxxxxx) are skipped, so a two-byte letter counts as one.
  for (const char c : text)
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++codePoints;
  return static_cast<float>(codePoints) * pixelSize * (bold ? kBoldAdvance : kAdvance);
}

}  // namespace engine
