#pragma once

#include <cstddef>
#include <glm/glm.hpp>
#include <span>
#include <vector>

#include "engine/ui/UiRect.h"

namespace engine {

class FontMetrics;
class Label;

// A label's text broken into lines inside its screen rectangle and aligned there, with the font
// metrics in use. Lines break at '\n' and, when the label wraps, at spaces before a word that
// would cross the right edge; a word longer than the width keeps its own line. Pieces of one
// line share its bottom, so runs of other sizes sit on one baseline. The storage is kept, so a
// steady label lays out without allocating.
class TextLayout {
 public:
  // A stretch of one run's text placed on screen.
  struct Piece {
    std::size_t begin = 0;  // into Label::Text()
    std::size_t length = 0;
    glm::vec2 topLeft{0.f};  // pixels, origin bottom-left, +Y up (so the top edge is topLeft.y)
    float pixelSize = 0.f;
    bool bold = false;
    glm::vec4 color{1.f};
  };

  // Lays `label` out in `screenRect` (pixels) at `pixelsPerUnit` screen pixels per canvas unit;
  // `color` is the label's resolved colour (its alpha the groups' too) and also scales the
  // alpha of coloured runs.
  void Build(const Label& label, const UiRect::Rect& screenRect, float pixelsPerUnit,
             glm::vec4 color, const FontMetrics& metrics);

  std::span<const Piece> Pieces() const { return _pieces; }
  int LineCount() const { return _lineCount; }
  glm::vec2 Size() const { return _size; }  // pixels: widest line, lines' total height

 private:
  struct Fragment {
    std::size_t begin = 0;
    std::size_t length = 0;
    int run = 0;
    float width = 0.f;
    enum class Kind { Word, Space, Break } kind = Kind::Word;
  };
  struct Line {
    int firstPiece = 0;
    int pieceEnd = 0;
    float width = 0.f;
    float height = 0.f;
  };

  void SplitIntoFragments(const Label& label, float pixelsPerUnit, const FontMetrics& metrics);
  void EndLine(float emptyHeight);

  std::vector<Fragment> _fragments;
  std::vector<Line> _lines;
  std::vector<Piece> _pieces;
  int _lineCount = 0;
  glm::vec2 _size{0.f};
};

}  // namespace engine
