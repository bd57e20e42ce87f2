#pragma once

#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace engine {

// A UI element's rectangle inside its parent's, in canvas units (origin bottom-left, +Y up).
// The anchors are fractions of the parent rectangle; the anchored position is the pivot's
// offset from the anchor reference point; the size delta is the size beyond the anchors' span,
// so with both anchors together it is the size. The object's transform adds on top: its local
// position (x, y) moves the rectangle and its local scale (x, y) scales it about the pivot.
// Rotation is not applied to UI rectangles. A child of a horizontal layout is placed by it; a
// rectangle with an enabled SafeArea on its object covers the screen's safe area instead.
class UiRect final : public Component {
 public:
  struct Rect {
    glm::vec2 min{0.f};
    glm::vec2 max{0.f};
    glm::vec2 Size() const { return max - min; }
    // Half-open, so an empty rectangle (scaled to nothing) contains no point.
    bool Contains(glm::vec2 point) const {
      return point.x >= min.x && point.x < max.x && point.y >= min.y && point.y < max.y;
    }
  };
  // screen = offset + scale * local
  struct Mapping {
    glm::vec2 scale{1.f};
    glm::vec2 offset{0.f};
    glm::vec2 Apply(glm::vec2 local) const { return offset + scale * local; }
  };
  // A rectangle in its own local space with the mapping of that space to screen pixels.
  struct Frame {
    Rect rect;
    Mapping toScreen;
  };

  glm::vec2 AnchorMin() const { return _anchorMin; }
  void SetAnchorMin(glm::vec2 anchor) { _anchorMin = anchor; }
  glm::vec2 AnchorMax() const { return _anchorMax; }
  void SetAnchorMax(glm::vec2 anchor) { _anchorMax = anchor; }
  void SetAnchors(glm::vec2 anchor) { _anchorMin = _anchorMax = anchor; }
  glm::vec2 Pivot() const { return _pivot; }
  void SetPivot(glm::vec2 pivot) { _pivot = pivot; }
  glm::vec2 AnchoredPosition() const { return _anchoredPosition; }
  void SetAnchoredPosition(glm::vec2 position) { _anchoredPosition = position; }
  glm::vec2 SizeDelta() const { return _sizeDelta; }
  void SetSizeDelta(glm::vec2 sizeDelta) { _sizeDelta = sizeDelta; }

  // Corners relative to the anchors: lower-left to anchorMin, upper-right to anchorMax.
  glm::vec2 OffsetMin() const { return _anchoredPosition - _sizeDelta * _pivot; }
  void SetOffsetMin(glm::vec2 offset);  // keeps OffsetMax
  glm::vec2 OffsetMax() const { return _anchoredPosition + _sizeDelta * (1.f - _pivot); }
  void SetOffsetMax(glm::vec2 offset);  // keeps OffsetMin

  // The rectangle's size inside its current parent, canvas units; SetSize changes the size
  // delta so that the size becomes `size` with the current anchors.
  glm::vec2 Size() const { return ComputeFrame().rect.Size(); }
  void SetSize(glm::vec2 size);

  Rect LocalRect() const { return ComputeFrame().rect; }  // relative to the pivot
  Rect ScreenRect() const;                                // pixels
  bool ContainsScreenPoint(glm::vec2 point) const { return ScreenRect().Contains(point); }

  Frame ComputeFrame() const;
  // The frame inside `parent`, the frame of this object's parent (FrameOf(Parent())), so a walk
  // from the canvas down computes each rectangle once instead of up the parent chain.
  Frame ComputeFrameIn(const Frame& parent) const;
  // The frame children of `object` are placed in: a canvas, a UI rectangle, or, for objects
  // with neither, their parent's frame.
  static Frame FrameOf(const SceneObject* object);

 private:
  glm::vec2 _anchorMin{0.5f};
  glm::vec2 _anchorMax{0.5f};
  glm::vec2 _pivot{0.5f};
  glm::vec2 _anchoredPosition{0.f};
  glm::vec2 _sizeDelta{100.f};
};

}  // namespace engine
