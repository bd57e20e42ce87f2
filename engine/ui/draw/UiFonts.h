#pragma once

#include <string>
#include <string_view>

#include "engine/ui/FontMetrics.h"

struct ImFont;

namespace engine {

struct UiFontFiles {
  std::string regular = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
  std::string bold = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
};

// The fonts of the UI in the current Dear ImGui context's atlas, holding FontGlyphs' code
// points: labels' regular and bold faces baked large (kLabelBakeSize pixels, drawn scaled to each
// label's size) and a small face for the debug panel, the context's default. A missing or
// unreadable file falls back to ImGui's built-in font, with one warning naming the file. Also the
// real font metrics for label layout. Construct after ImGui::CreateContext and before the atlas is
// built; keep it while the context lives.
class UiFonts final : public FontMetrics {
 public:
  static constexpr float kLabelBakeSize = 64.f;  // pixels
  static constexpr float kPanelSize = 18.f;      // pixels

  explicit UiFonts(const UiFontFiles& files = {});

  ImFont* Regular() const { return _regular; }
  ImFont* Bold() const { return _bold; }
  ImFont* Panel() const { return _panel; }
  ImFont* Face(bool bold) const { return bold ? _bold : _regular; }
  // Whether both font files were loaded (otherwise ImGui's own font stands in).
  bool HasRealFont() const { return _real; }

  float TextWidth(std::string_view text, float pixelSize, bool bold) const override;
  float LineHeight(float pixelSize) const override { return pixelSize; }

 private:
  ImFont* _regular = nullptr;
  ImFont* _bold = nullptr;
  ImFont* _panel = nullptr;
  bool _real = false;
};

}  // namespace engine
