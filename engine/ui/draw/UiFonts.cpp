/*
 * Loads the UI's three fonts into the current ImGui context's atlas and measures text with the
 * same faces that draw it. It is all or nothing: unless all three load, every face becomes ImGui's
 * built-in font, so regular and bold never mix a real font with the fallback.
 */
#include "engine/ui/draw/UiFonts.h"

#include <imgui.h>

#include <array>
#include <cfloat>
#include <filesystem>
#include <fstream>

#include "engine/core/Log.h"
#include "engine/ui/FontGlyphs.h"

namespace engine {
namespace {

// The error_code overload reports failure as false instead of throwing; opening the file then also
// catches one that exists but cannot be read.
bool Readable(const std::string& path) {
  std::error_code error;
  return std::filesystem::is_regular_file(path, error) && std::ifstream(path).good();
}

// FontGlyphs' spans as ImGui lists them: pairs, ended by a zero. Static: the atlas keeps the
// pointer until it is built.
const ImWchar* GlyphRanges() {
  // Filled once, on first use. The array has one element more than the pairs need, and its initial
  // zero is the terminator.
  static const auto ranges = [] {
    std::array<ImWchar, FontGlyphs::kSpans.size() * 2 + 1> list{};
    for (std::size_t i = 0; i < FontGlyphs::kSpans.size(); ++i) {
      list[i * 2] = static_cast<ImWchar>(FontGlyphs::kSpans[i].first);
      list[i * 2 + 1] = static_cast<ImWchar>(FontGlyphs::kSpans[i].last);
    }
    return list;
  }();
  return ranges.data();
}

ImFont* Load(const std::string& path, float size) {
  ImFontConfig config;
  config.OversampleH = 2;
  config.PixelSnapH = false;
  return ImGui::GetIO().Fonts->AddFontFromFileTTF(path.c_str(), size, &config, GlyphRanges());
}

}  // namespace

UiFonts::UiFonts(const UiFontFiles& files) {
  ImFontAtlas& atlas = *ImGui::GetIO().Fonts;
  for (const std::string* path : {&files.regular, &files.bold})
    if (!Readable(*path))
      Log::Warning("UiFonts:: font file '" + *path + "' is missing; using ImGui's built-in font");
  // One missing file is enough to give up both.
  _real = Readable(files.regular) && Readable(files.bold);
  if (_real) {
    _panel = Load(files.regular, kPanelSize);  // first: the context's default font
    _regular = Load(files.regular, kLabelBakeSize);
    _bold = Load(files.bold, kLabelBakeSize);
  }
  // Also true when nothing was loaded, since the pointers start out null.
  if (!_panel || !_regular || !_bold) {
    _real = false;
    // Clear drops every font in the atlas, including those just loaded, so all three pointers must
    // be set anew.
    atlas.Clear();
    _panel = _regular = _bold = atlas.AddFontDefault();
  }
}

// No width limit and no wrapping, so the text is measured as laid out without automatic breaks;
// the explicit end means the view needs no terminating zero.
float UiFonts::TextWidth(std::string_view text, float pixelSize, bool bold) const {
  return Face(bold)
      ->CalcTextSizeA(pixelSize, FLT_MAX, 0.f, text.data(), text.data() + text.size())
      .x;
}

}  // namespace engine
