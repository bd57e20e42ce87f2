#include "game/obstacles/HandReach.h"

#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

HandReach::Held HandReach::Toward(float meetingX) const {
  const float side = shoulder.x < 0.f ? -1.f : 1.f;
  const float across = meetingX * side - std::abs(shoulder.x);  // shoulder to the meeting
  if (armLength <= 0.f || across <= 0.f) return Down();
  const float most = std::sin(glm::radians(mostDegrees));
  const float reach = std::min(across / armLength, most);
  // A turn about +z takes a hanging arm (-Y) towards +X: the right arm turns by +angle.
  Held held{glm::angleAxis(side * std::asin(reach), glm::vec3(0.f, 0.f, 1.f)), 0.f};
  if (across / armLength > most) held.link = across / most - armLength;
  return held;
}

void HandReach::Show(const Held& held) const {
  if (!link) return;
  link->SetActive(held.link > 0.f);
  if (held.link > 0.f) link->transform().SetLocalScale({1.f, held.link / linkLength, 1.f});
}
