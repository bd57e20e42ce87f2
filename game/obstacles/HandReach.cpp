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
  const float reach = std::min(across / armLength, most);  // the sine of the arm's turn
  // A turn about +z takes a hanging arm (-Y) towards +X: the right arm turns by +angle. Its
  // half-angle comes from the sine by square roots, which every host rounds alike.
  const float cosine = std::sqrt(1.f - reach * reach);
  Held held{glm::quat(std::sqrt((1.f + cosine) * 0.5f), 0.f, 0.f,
                      side * std::sqrt((1.f - cosine) * 0.5f)),
            0.f};
  if (across / armLength > most) held.link = across / most - armLength;
  return held;
}

void HandReach::Show(const Held& held) const {
  if (!link) return;
  link->SetActive(held.link > 0.f);
  if (held.link > 0.f) link->transform().SetLocalScale({1.f, held.link / linkLength, 1.f});
}
