#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/Graphic.h"
#include "engine/ui/RichText.h"

namespace engine {

enum class TextAlignment {
  TopLeft,
  Top,
  TopRight,
  Left,
  Center,
  Right,
  BottomLeft,
  Bottom,
  BottomRight
};

// A text label. With rich text on, the markup of RichText styles runs of the text; the runs
// are parsed when the text changes, into storage that is reused, so setting a label to
// a text of the same or smaller length allocates nothing. TextLayout places the text in the
// label's rectangle with the font metrics in use.
class Label final : public Graphic {
 public:
  const std::string& Text() const { return _text; }
  void SetText(std::string_view text);
  float FontSize() const { return _fontSize; }  // canvas units
  void SetFontSize(float size) { _fontSize = size; }
  TextAlignment Alignment() const { return _alignment; }
  void SetAlignment(TextAlignment alignment) { _alignment = alignment; }
  // The bold face for the whole text (markup's <b> adds bold to its run either way).
  bool FontBold() const { return _bold; }
  void SetFontBold(bool bold) { _bold = bold; }
  // Whether long text breaks into lines at spaces to stay inside the rectangle's width. Off by
  // default: a label stays on the lines its text has, as a number or a caption should.
  bool WrapEnabled() const { return _wrap; }
  void SetWrapEnabled(bool wrap) { _wrap = wrap; }
  bool RichTextEnabled() const { return _richText; }
  void SetRichTextEnabled(bool enabled);

  const std::vector<RichText::Run>& Runs() const { return _runs; }
  std::string_view RunText(const RichText::Run& run) const {
    return std::string_view(_text).substr(run.begin, run.length);
  }
  // The text as shown, markup removed.
  std::string VisibleText() const;

 private:
  void Reparse();

  std::string _text;
  float _fontSize = 48.f;
  TextAlignment _alignment = TextAlignment::Center;
  bool _richText = true;
  bool _wrap = false;
  bool _bold = false;
  std::vector<RichText::Run> _runs;
};

}  // namespace engine
