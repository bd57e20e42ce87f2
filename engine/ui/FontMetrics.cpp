/*
 * Keeps the metrics in use as one unowned pointer in a StaticService slot. Null stands for the
 * fixed metrics, which Current falls back to and Reset returns to.
 */
#include "engine/ui/FontMetrics.h"

#include "engine/core/EngineServices.h"
#include "engine/core/StaticService.h"

namespace engine {
namespace {

const FixedFontMetrics kFixed;

struct Slot {
  static constexpr ServiceKey kService = kEngineServices.Key("FontMetrics");
  const FontMetrics* installed = nullptr;
  void Reset() { installed = nullptr; }
};

// Gives a reference to the pointer itself, so Set can assign through it.
const FontMetrics*& Installed() { return StaticService<Slot>::Get().installed; }

}  // namespace

const FontMetrics& FontMetrics::Current() {
  const FontMetrics* installed = Installed();
  return installed ? *installed : kFixed;
}

void FontMetrics::Set(const FontMetrics* metrics) { Installed() = metrics; }

float FixedFontMetrics::TextWidth(std::string_view text, float pixelSize, bool bold) const {
  int codePoints = 0;
  // Skips UTF-8 continuation bytes (10xxxxxx), so a two-byte letter counts once: at size 20, not
  // bold, it is 1 x 20 x 0.5 = 10 pixels wide.
  for (const char c : text)
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++codePoints;
  return static_cast<float>(codePoints) * pixelSize * (bold ? kBoldAdvance : kAdvance);
}

}  // namespace engine
