#include "engine/camera/CameraShake.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/constants.hpp>

namespace engine {

void CameraShake::Add(float trauma, const CameraShakeDesc& desc) {
  if (_trauma <= 0.f) _clock = 0.f;  // each shake from rest sways the same way
  _trauma = std::clamp(_trauma + trauma, 0.f, 1.f);
  _desc = desc;
}

void CameraShake::Advance(float deltaTime) {
  if (_trauma <= 0.f) return;
  _clock += deltaTime;
  _trauma = std::max(0.f, _trauma - _desc.decay * deltaTime);
}

glm::vec3 CameraShake::Offset() const {
  if (_trauma <= 0.f) return glm::vec3(0.f);
  const float phase = glm::two_pi<float>() * _desc.frequency * _clock;
  // Unrelated rates on the two axes, so the sway never settles into a line.
  const float amount = _desc.distance * _trauma * _trauma;
  return {amount * std::sin(phase), amount * 0.7f * std::sin(phase * 1.37f + 1.1f), 0.f};
}

}  // namespace engine
