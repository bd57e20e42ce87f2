#pragma once

#include <glm/glm.hpp>
#include <span>
#include <vector>

#include "engine/core/Component.h"

namespace engine {

struct TrailRendererDesc {
  float time = 0.5f;               // seconds a point lives
  float minVertexDistance = 0.1f;  // world units the object moves before a new point
  float startWidth = 0.2f;         // world units, at the newest point
  float endWidth = 0.f;            // at a point about to expire
  glm::vec4 startColor{1.f};
  glm::vec4 endColor{1.f, 1.f, 1.f, 0.f};
  bool emitting = true;
  int maxPoints = 128;  // the oldest point goes when a new one would exceed this
};

// A ribbon behind a moving object (the fever trail): a history of world positions, newest
// last, each dropped `time` seconds after it was laid. The renderer draws the ribbon through
// Points() and on to the object's present position, narrowing and fading with each point's
// age. The point buffer is reserved at creation, so a running trail allocates nothing.
//
// Enabling the component shows the trail; disabling hides it and forgets its points, so it
// starts afresh where the object is when shown again. With emitting off no points are laid
// and the ribbon shrinks away.
class TrailRenderer final : public Component {
 public:
  struct Point {
    glm::vec3 position{0.f};
    float birthTime = 0.f;  // game time, seconds
  };

  explicit TrailRenderer(TrailRendererDesc desc = {});

  float Time() const { return _desc.time; }
  void SetTime(float seconds) { _desc.time = seconds; }
  bool Emitting() const { return _desc.emitting; }
  void SetEmitting(bool emitting) { _desc.emitting = emitting; }
  const TrailRendererDesc& Desc() const { return _desc; }

  std::span<const Point> Points() const { return _points; }  // oldest first
  int PositionCount() const { return static_cast<int>(_points.size()); }
  void Clear() { _points.clear(); }
  void AddPosition(glm::vec3 position, float now);  // lays a point by hand

  // Width and colour of the ribbon at a point of this age, in seconds.
  float WidthAt(float age) const;
  glm::vec4 ColorAt(float age) const;

  // Drops expired points and lays a new one when the object has moved far enough. The effects
  // frame system calls it with the game time for every enabled trail.
  void Simulate(float now);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  TrailRendererDesc _desc;
  std::vector<Point> _points;
};

}  // namespace engine
