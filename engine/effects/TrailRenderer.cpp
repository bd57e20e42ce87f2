/*
 * Keeps the recent path of a moving object as timed points. Simulate removes the expired ones,
 * then lays a point through AddPosition when the object has gone far enough; WidthAt and ColorAt
 * turn a point's age into its look.
 */
#include "engine/effects/TrailRenderer.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Transform.h"
#include "engine/effects/EffectsSystem.h"
#include "engine/render/RenderWorld.h"

namespace engine {

TrailRenderer::TrailRenderer(TrailRendererDesc desc) : _desc(desc) {
  // The negated test also rejects NaN.
  if (!(_desc.time > 0.f))
    throw std::invalid_argument("TrailRenderer:: time must be more than 0 s");
  if (_desc.minVertexDistance < 0.f)
    throw std::invalid_argument("TrailRenderer:: minVertexDistance must not be negative");
  if (_desc.maxPoints < 2)
    throw std::invalid_argument("TrailRenderer:: maxPoints must be 2 or more");
  _points.reserve(static_cast<std::size_t>(_desc.maxPoints));
}

void TrailRenderer::OnEnable() {
  EffectsSystem::Start();
  RenderWorld::Add(*this);
}

void TrailRenderer::OnDisable() {
  RenderWorld::Remove(*this);
  Clear();
}

void TrailRenderer::AddPosition(glm::vec3 position, float now) {
  // Dropping the oldest first keeps the size within the reserved storage.
  if (PositionCount() >= _desc.maxPoints) _points.erase(_points.begin());
  _points.push_back(Point{position, now});
}

// With time 0.5, widths 0.2 to 0 and an age of 0.25, the ribbon is 0.1 wide.
float TrailRenderer::WidthAt(float age) const {
  return glm::mix(_desc.startWidth, _desc.endWidth, std::clamp(age / _desc.time, 0.f, 1.f));
}

glm::vec4 TrailRenderer::ColorAt(float age) const {
  return glm::mix(_desc.startColor, _desc.endColor, std::clamp(age / _desc.time, 0.f, 1.f));
}

void TrailRenderer::Simulate(float now) {
  // Points are laid in time order, so the expired ones are a prefix.
  const auto alive = std::find_if(_points.begin(), _points.end(),
                                  [&](const Point& p) { return now - p.birthTime < _desc.time; });
  _points.erase(_points.begin(), alive);
  if (!_desc.emitting) return;
  const glm::vec3 here = transform().Position();
  // The empty test must come first, as back() needs a point; it also lays the first point after a
  // Clear without any movement.
  if (_points.empty() || glm::distance(_points.back().position, here) >= _desc.minVertexDistance)
    AddPosition(here, now);
}

}  // namespace engine
