/*
 * Works out how a canvas maps to the screen and keeps it listed with UiEventSystem while enabled.
 * ScaleFactor is the base: Size divides the screen by it, and ComputeFrame combines both. Screen
 * is read at each call, so a resize needs no update here.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Screen.h"
#include "engine/ui/UiEventSystem.h"

namespace engine {

void Canvas::SetSortOrder(int order) {
  _sortOrder = order;
  // The list must stay sorted while this canvas is in it; an inactive one gets its place from
  // AddCanvas when enabled.
  if (IsActiveAndEnabled()) UiEventSystem::SortCanvases();
}

float Canvas::ScaleFactor() const {
  const float width = static_cast<float>(Screen::Width());
  const float height = static_cast<float>(Screen::Height());
  // An empty screen or reference gives no usable ratio; 1 also keeps Size from dividing by zero.
  if (width <= 0.f || height <= 0.f || _referenceResolution.x <= 0.f ||
      _referenceResolution.y <= 0.f)
    return 1.f;
  if (_shortSide)
    return std::min(width, height) / std::min(_referenceResolution.x, _referenceResolution.y);
  const float match = std::clamp(_match, 0.f, 1.f);
  const float logWidth = std::log2(width / _referenceResolution.x);
  const float logHeight = std::log2(height / _referenceResolution.y);
  // Opposite ratios cancel in log space: width ratio 2 and height ratio 0.5 at match 0.5 give 2^0
  // = 1.
  return std::exp2(logWidth + (logHeight - logWidth) * match);
}

glm::vec2 Canvas::Size() const {
  return glm::vec2(static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())) /
         ScaleFactor();
}

UiRect::Frame Canvas::ComputeFrame() const {
  UiRect::Frame frame;
  frame.rect = {glm::vec2(0.f), Size()};
  frame.toScreen.scale = glm::vec2(ScaleFactor());
  return frame;
}

void Canvas::OnEnable() { UiEventSystem::AddCanvas(*this); }
void Canvas::OnDisable() { UiEventSystem::RemoveCanvas(*this); }

}  // namespace engine
