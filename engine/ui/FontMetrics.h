#pragma once

#include <string_view>

namespace engine {

// How wide text is and how far apart its lines are: the seam between label layout and the font
// that draws it. The windowed build installs the real font's metrics; headless code and tests
// keep the fixed metrics, so layout stays deterministic without a font file. Pixels throughout.
class FontMetrics {
 public:
  virtual ~FontMetrics() = default;

  // Width of `text` (UTF-8, no line breaks) at `pixelSize`.
  virtual float TextWidth(std::string_view text, float pixelSize, bool bold) const = 0;
  // Distance from one line's top to the next line's top at `pixelSize`.
  virtual float LineHeight(float pixelSize) const = 0;

  // The metrics in use: the installed ones, else the fixed metrics.
  static const FontMetrics& Current();
  // Installs `metrics` (nullptr: back to the fixed metrics). The caller keeps it alive until it
  // installs another or nullptr; the clean start of a run goes back to the fixed metrics.
  static void Set(const FontMetrics* metrics);
};

// Every code point kAdvance x size wide (bold kBoldAdvance), lines kLineHeight x size apart.
class FixedFontMetrics final : public FontMetrics {
 public:
  static constexpr float kAdvance = 0.5f;
  static constexpr float kBoldAdvance = 0.55f;
  static constexpr float kLineHeight = 1.2f;

  float TextWidth(std::string_view text, float pixelSize, bool bold) const override;
  float LineHeight(float pixelSize) const override { return kLineHeight * pixelSize; }
};

}  // namespace engine
