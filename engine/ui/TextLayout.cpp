/*
 * Lays out a label in three steps. The runs are first cut into measured words, spaces and breaks;
 * Build then fills lines greedily with pieces whose x is relative to the line; last, once the
 * widths and the total height are known, the pieces are shifted to their aligned screen positions.
 * Lines refer to pieces by index range, so pieces must be added in line order.
 */
#include "engine/ui/TextLayout.h"

#include <algorithm>

#include "engine/ui/FontMetrics.h"
#include "engine/ui/Label.h"

namespace engine {
namespace {

bool IsHorizontallyLeft(TextAlignment a) {
  return a == TextAlignment::TopLeft || a == TextAlignment::Left || a == TextAlignment::BottomLeft;
}
bool IsHorizontallyRight(TextAlignment a) {
  return a == TextAlignment::TopRight || a == TextAlignment::Right ||
         a == TextAlignment::BottomRight;
}
bool IsTop(TextAlignment a) {
  return a == TextAlignment::TopLeft || a == TextAlignment::Top || a == TextAlignment::TopRight;
}
bool IsBottom(TextAlignment a) {
  return a == TextAlignment::BottomLeft || a == TextAlignment::Bottom ||
         a == TextAlignment::BottomRight;
}

float RunPixelSize(const Label& label, const RichText::Run& run, float pixelsPerUnit) {
  return (run.size > 0.f ? run.size : label.FontSize()) * pixelsPerUnit;
}

}  // namespace

// A fragment never crosses a run, because each run may have its own size and weight. A word styled
// in two halves gives two Word fragments, which Build joins again.
void TextLayout::SplitIntoFragments(const Label& label, float pixelsPerUnit,
                                    const FontMetrics& metrics) {
  _fragments.clear();
  const std::string& text = label.Text();
  const std::vector<RichText::Run>& runs = label.Runs();
  for (int r = 0; r < static_cast<int>(runs.size()); ++r) {
    const RichText::Run& run = runs[static_cast<std::size_t>(r)];
    const float size = RunPixelSize(label, run, pixelsPerUnit);
    std::size_t i = run.begin;
    const std::size_t end = run.begin + run.length;
    while (i < end) {
      Fragment fragment{.begin = i, .run = r};
      const char c = text[i];
      if (c == '\n') {
        fragment.kind = Fragment::Kind::Break;
        ++i;
      } else {
        const bool space = c == ' ';
        // Takes the longest stretch that is all spaces or has none, so several spaces make one
        // fragment.
        fragment.kind = space ? Fragment::Kind::Space : Fragment::Kind::Word;
        while (i < end && text[i] != '\n' && (text[i] == ' ') == space) ++i;
      }
      fragment.length = i - fragment.begin;
      if (fragment.kind != Fragment::Kind::Break)
        fragment.width =
            metrics.TextWidth(std::string_view(text).substr(fragment.begin, fragment.length), size,
                              run.bold || label.FontBold());
      _fragments.push_back(fragment);
    }
  }
}

// Closes the current line at the pieces placed so far and opens the next one there. Build pushes
// the first line itself, as this needs one to close.
void TextLayout::EndLine(float emptyHeight) {
  Line& line = _lines.back();
  line.pieceEnd = static_cast<int>(_pieces.size());
  // A line without pieces has no height yet; it takes the label's own line height so that blank
  // lines still use room.
  if (line.height <= 0.f) line.height = emptyHeight;
  _lines.push_back({.firstPiece = line.pieceEnd});
}

void TextLayout::Build(const Label& label, const UiRect::Rect& screenRect, float pixelsPerUnit,
                       glm::vec4 color, const FontMetrics& metrics) {
  SplitIntoFragments(label, pixelsPerUnit, metrics);
  _lines.clear();
  _pieces.clear();
  _lines.push_back({});
  const float maxWidth = screenRect.Size().x;
  const float emptyHeight = metrics.LineHeight(label.FontSize() * pixelsPerUnit);
  const std::vector<RichText::Run>& runs = label.Runs();

  // Greedy: a word goes on the current line unless the line has text and the word, with the
  // spaces before it, would cross the right edge.
  float pendingSpace = 0.f;
  for (std::size_t f = 0; f < _fragments.size();) {
    const Fragment& fragment = _fragments[f];
    if (fragment.kind == Fragment::Kind::Break) {
      EndLine(emptyHeight);
      // Spaces are counted only once a word follows them, so those before a break don't widen the
      // line and shift its alignment.
      pendingSpace = 0.f;
      ++f;
      continue;
    }
    if (fragment.kind == Fragment::Kind::Space) {
      pendingSpace += fragment.width;
      ++f;
      continue;
    }
    // A word may span runs: it ends at the next space or break.
    std::size_t wordEnd = f;
    float wordWidth = 0.f;
    while (wordEnd < _fragments.size() && _fragments[wordEnd].kind == Fragment::Kind::Word)
      wordWidth += _fragments[wordEnd++].width;
    Line* line = &_lines.back();
    const bool lineHasText = static_cast<int>(_pieces.size()) > line->firstPiece;
    // With width 100, a line at 60, a space of 10 and a word of 40, the sum 110 wraps; the space
    // is dropped and the word starts at 0. Without the lineHasText test, an overlong first word
    // would leave an empty line above it.
    if (label.WrapEnabled() && lineHasText && line->width + pendingSpace + wordWidth > maxWidth) {
      EndLine(emptyHeight);
      // EndLine appends to _lines, which may move its storage, so the pointer has to be taken
      // again.
      line = &_lines.back();
    } else {
      line->width += pendingSpace;
    }
    pendingSpace = 0.f;
    for (; f < wordEnd; ++f) {
      const Fragment& word = _fragments[f];
      const RichText::Run& run = runs[static_cast<std::size_t>(word.run)];
      Piece piece{.begin = word.begin, .length = word.length, .bold = run.bold || label.FontBold()};
      piece.pixelSize = RunPixelSize(label, run, pixelsPerUnit);
      // A coloured run keeps its own RGB but still fades with the label and its groups through the
      // alpha.
      piece.color = run.hasColor ? glm::vec4(glm::vec3(run.color), run.color.a * color.a) : color;
      piece.topLeft.x = line->width;  // relative until the line is aligned
      line->width += word.width;
      line->height = std::max(line->height, metrics.LineHeight(piece.pixelSize));
      _pieces.push_back(piece);
    }
  }
  // Runs for empty text too, which therefore counts as one line.
  EndLine(emptyHeight);
  _lines.pop_back();  // the empty line EndLine opened

  _size = glm::vec2(0.f);
  for (const Line& line : _lines) {
    _size.x = std::max(_size.x, line.width);
    _size.y += line.height;
  }
  _lineCount = static_cast<int>(_lines.size());

  const TextAlignment alignment = label.Alignment();
  // Y points up, so the text block starts at its top edge and each line moves down from there.
  float top = screenRect.max.y;
  if (IsBottom(alignment))
    top = screenRect.min.y + _size.y;
  else if (!IsTop(alignment))
    top = (screenRect.min.y + screenRect.max.y + _size.y) * 0.5f;
  for (const Line& line : _lines) {
    float left = (screenRect.min.x + screenRect.max.x - line.width) * 0.5f;
    if (IsHorizontallyLeft(alignment)) left = screenRect.min.x;
    if (IsHorizontallyRight(alignment)) left = screenRect.max.x - line.width;
    const float bottom = top - line.height;
    for (int p = line.firstPiece; p < line.pieceEnd; ++p) {
      Piece& piece = _pieces[static_cast<std::size_t>(p)];
      piece.topLeft.x += left;
      // Measured up from the shared bottom: on a line whose bottom is 50, pieces with line heights
      // 24 and 12 get tops at 74 and 62.
      piece.topLeft.y = bottom + metrics.LineHeight(piece.pixelSize);
    }
    top = bottom;
  }
}

}  // namespace engine
