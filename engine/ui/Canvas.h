#pragma once

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/ui/UiRect.h"

namespace engine {

// The root of a screen-space UI: covers the whole screen and scales its content from a
// portrait reference resolution. The scale factor blends, in log space, between matching the
// reference width (match 0) and the reference height (match 1), so the layout keeps its look
// on screens of other sizes; or, scaling by the short side, it matches the screen's short side
// to the reference's, so a landscape window gets the height a portrait phone has across and
// the layout fits both ways up. Canvases with a higher sort order lie on top of lower ones.
class Canvas final : public Component {
 public:
  static constexpr glm::vec2 kReferenceResolution{1080.f, 1920.f};

  glm::vec2 ReferenceResolution() const { return _referenceResolution; }
  void SetReferenceResolution(glm::vec2 resolution) { _referenceResolution = resolution; }
  float MatchWidthOrHeight() const { return _match; }
  void SetMatchWidthOrHeight(float match) { _match = match; }
  bool ScalesByShortSide() const { return _shortSide; }
  void SetScaleByShortSide(bool shortSide) { _shortSide = shortSide; }  // overrides the match
  int SortOrder() const { return _sortOrder; }
  void SetSortOrder(int order);

  float ScaleFactor() const;  // screen pixels per canvas unit
  glm::vec2 Size() const;     // canvas units
  // The canvas rectangle [0, Size()] with its mapping to pixels.
  UiRect::Frame ComputeFrame() const;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  glm::vec2 _referenceResolution = kReferenceResolution;
  float _match = 0.f;
  bool _shortSide = false;
  int _sortOrder = 0;
};

}  // namespace engine
