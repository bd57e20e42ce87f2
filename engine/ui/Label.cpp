/*
 * Rebuilds the runs whenever the text or the markup switch is set to something new, because runs
 * hold offsets into _text and would otherwise point at old content.
 */
#include "engine/ui/Label.h"

namespace engine {

void Label::SetText(std::string_view text) {
  if (text == _text) return;
  _text.assign(text);
  Reparse();
}

void Label::SetRichTextEnabled(bool enabled) {
  _richText = enabled;
  Reparse();
}

std::string Label::VisibleText() const {
  std::string visible;
  for (const RichText::Run& run : _runs) visible += RunText(run);
  return visible;
}

void Label::Reparse() {
  if (_richText) {
    RichText::Parse(_text, _runs);
    return;
  }
  _runs.clear();
  if (!_text.empty()) _runs.push_back({0, _text.size()});
}

}  // namespace engine
