/*
 * Turns a held finger into a steering direction. At each input poll FollowInput has every enabled
 * joystick check its finger, drop it when the hold is over, claim a new press inside its area, and
 * move the handle. Direction then works from the stored centre and handle, whereas CentreFor only
 * shifts what is drawn.
 */
#include "engine/input/FloatingJoystick.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/EnabledList.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"

namespace engine {
namespace {

// The result points into Input's own list, which the next poll rearranges, so use it at once and
// don't store it.
const Touch* FindTouch(int fingerId) {
  for (int i = 0; i < Input::TouchCount(); ++i)
    if (Input::GetTouch(i).fingerId == fingerId) return &Input::GetTouch(i);
  return nullptr;
}

Screen::Rect OrScreen(Screen::Rect area) {
  if (area.size.x > 0.f && area.size.y > 0.f) return area;
  return {{0.f, 0.f}, {float(Screen::Width()), float(Screen::Height())}};
}

}  // namespace

glm::vec2 FloatingJoystick::Direction() const {
  if (!_held) return Input::Axis();
  const glm::vec2 offset = _handle - _centre;
  const float length = glm::length(offset);
  const float reach = length / Radius();
  // A zero length returns here, as the dead zone is at least 0, so the division by length below
  // never sees 0. With radius 150 and dead zone 0.1, 15 pixels give no direction and 82.5 pixels
  // give (0.55 - 0.1) / 0.9 = 0.5.
  if (reach <= _settings.deadZone) return glm::vec2(0.f);
  const float strength = (reach - _settings.deadZone) / (1.f - _settings.deadZone);
  return offset / length * std::min(strength, 1.f);
}

float FloatingJoystick::Radius() const {
  if (_settings.radiusOfShortSide <= 0.f) return _settings.radius;
  const int shortSide = std::min(Screen::Width(), Screen::Height());
  // The floor of 1 keeps Direction from dividing by 0 on a screen with no size; 0.2 of a
  // 1080-pixel short side gives 216.
  return std::max(1.f, _settings.radiusOfShortSide * static_cast<float>(shortSide));
}

void FloatingJoystick::SetRadius(float pixels) {
  Validate(pixels, _settings.deadZone);
  _settings.radius = pixels;
  // Radius() prefers the share while it is above 0, so it must be cleared for the pixel value to
  // count.
  _settings.radiusOfShortSide = 0.f;
}

void FloatingJoystick::SetDeadZone(float fraction) {
  Validate(_settings.radius, fraction);
  _settings.deadZone = fraction;
}


glm::vec2 FloatingJoystick::CentreFor(glm::vec2 point) const {
  const Screen::Rect area = OrScreen(_settings.showArea);
  const glm::vec2 low = area.position + Radius();
  const glm::vec2 high = area.position + area.size - Radius();
  const glm::vec2 middle = area.position + area.size * 0.5f;
  glm::vec2 centre;
  // std::clamp needs low <= high. With radius 150, a side from 0 to 1000 moves a point at 40 to
  // 150; a side from 0 to 200 gives low 150 and high 50, so its middle, 100, is used.
  for (int axis = 0; axis < 2; ++axis)
    centre[axis] = low[axis] <= high[axis] ? std::clamp(point[axis], low[axis], high[axis])
                                           : middle[axis];
  return centre;
}

bool FloatingJoystick::AreaContains(glm::vec2 point) const {
  const Screen::Rect area = OrScreen(_settings.area);
  const glm::vec2 end = area.position + area.size;
  return point.x >= area.position.x && point.y >= area.position.y && point.x < end.x &&
         point.y < end.y;
}

void FloatingJoystick::FollowInput() {
  for (FloatingJoystick* joystick : EnabledList<FloatingJoystick>::Items()) joystick->Follow();
}

void FloatingJoystick::Awake() {
  Validate(_settings.radius, _settings.deadZone);
  // Written as a negated range so that NaN, which fails both comparisons, is refused too.
  if (!(_settings.radiusOfShortSide >= 0.f && _settings.radiusOfShortSide <= 1.f))
    throw std::invalid_argument("FloatingJoystick on '" + sceneObject().Name() +
                                "': the radius's share of the short side must be in [0, 1], got " +
                                std::to_string(_settings.radiusOfShortSide));
}

void FloatingJoystick::OnEnable() { EnabledList<FloatingJoystick>::Add(this); }

void FloatingJoystick::OnDisable() {
  EnabledList<FloatingJoystick>::Remove(this);
  Hide();
}

void FloatingJoystick::Follow() {
  const Touch* finger = _held ? FindTouch(_fingerId) : nullptr;
  // Lifted, or lifted and put down again within one frame: either way this hold is over.
  if (_held && (!finger || !finger->held || finger->pressed)) Hide();
  if (!_held) {
    finger = nullptr;
    for (int i = 0; i < Input::TouchCount() && !finger; ++i) {
      const Touch& touch = Input::GetTouch(i);
      // Only a fresh press counts, judged by where it began: a finger sliding in from outside
      // never summons the joystick.
      if (touch.pressed && touch.held && AreaContains(touch.startPosition)) finger = &touch;
    }
    if (!finger) return;
    _held = true;
    _fingerId = finger->fingerId;
    _centre = finger->startPosition;
  }
  const glm::vec2 offset = finger->position - _centre;
  const float length = glm::length(offset);
  const float radius = Radius();
  _handle = length > radius ? _centre + offset / length * radius : finger->position;
}

void FloatingJoystick::Hide() {
  _held = false;
  _handle = _centre;
}

void FloatingJoystick::Validate(float radius, float deadZone) const {
  const std::string where = "FloatingJoystick on '" + sceneObject().Name() + "'";
  if (!(radius > 0.f) || !std::isfinite(radius))
    throw std::invalid_argument(where + ": radius must be a positive number of pixels, got " +
                                std::to_string(radius));
  if (!(deadZone >= 0.f && deadZone < 1.f))
    throw std::invalid_argument(where + ": dead zone must be a fraction in [0, 1), got " +
                                std::to_string(deadZone));
}

}  // namespace engine
