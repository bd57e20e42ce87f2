#pragma once

#include "engine/core/Component.h"
#include "engine/ui/UiRect.h"

namespace engine {

// Places the active UiRect children of its object in a row, left to right in child order,
// inside the object's rectangle less the padding. A child's width and height are its size
// delta unless the layout expands widths (the free width shared equally) or controls heights
// (the padded height). While the layout is enabled it overrides its children's anchors and
// anchored positions; the children's own transform offsets and scales still apply.
class HorizontalLayout final : public Component {
 public:
  struct Padding {
    float left = 0.f;
    float right = 0.f;
    float top = 0.f;
    float bottom = 0.f;
  };
  enum class RowAlignment { Left, Center, Right };
  enum class ColumnAlignment { Top, Middle, Bottom };

  float Spacing() const { return _spacing; }
  void SetSpacing(float spacing) { _spacing = spacing; }
  Padding GetPadding() const { return _padding; }
  void SetPadding(Padding padding) { _padding = padding; }
  RowAlignment HorizontalAlignment() const { return _row; }
  void SetHorizontalAlignment(RowAlignment alignment) { _row = alignment; }
  ColumnAlignment VerticalAlignment() const { return _column; }
  void SetVerticalAlignment(ColumnAlignment alignment) { _column = alignment; }
  bool ExpandWidth() const { return _expandWidth; }
  void SetExpandWidth(bool expand) { _expandWidth = expand; }
  bool ControlHeight() const { return _controlHeight; }
  void SetControlHeight(bool control) { _controlHeight = control; }

  // The rectangle of `child` (a child of this object) inside `parentRect`, the layout
  // object's own local rectangle.
  UiRect::Rect SlotOf(const UiRect& child, const UiRect::Rect& parentRect) const;

 private:
  float _spacing = 0.f;
  Padding _padding;
  RowAlignment _row = RowAlignment::Left;
  ColumnAlignment _column = ColumnAlignment::Middle;
  bool _expandWidth = false;
  bool _controlHeight = false;
};

}  // namespace engine
