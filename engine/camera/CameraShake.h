#pragma once

#include <glm/glm.hpp>

namespace engine {

struct CameraShakeDesc {
  float distance = 0.25f;  // world units of the largest sway, at full trauma
  float frequency = 17.f;  // sways per second
  float decay = 2.5f;      // trauma lost per second
};

// A camera's shake: a trauma value in [0, 1] that hits add to and time takes away, and a sway
// of distance × trauma² that follows it, so a light tap barely moves the picture and a hard
// hit jolts it. The sway is two sine waves of the shake's own clock: the same hits at the same
// frames shake the same on every host, and no random source is drawn from.
class CameraShake {
 public:
  // Adds `trauma` (capped at 1); the latest description is the one that decays and sways.
  void Add(float trauma, const CameraShakeDesc& desc);
  void Advance(float deltaTime);
  float Trauma() const { return _trauma; }
  // The sway now, in the camera's own frame: x to its right, y up; zero when at rest.
  glm::vec3 Offset() const;

 private:
  CameraShakeDesc _desc;
  float _trauma = 0.f;
  float _clock = 0.f;  // seconds since the shake began
};

}  // namespace engine
