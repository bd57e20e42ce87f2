/*
 * Implements the non-template helpers for colours, layer masks, activity tests, log prefixes and
 * ray casts. They keep no state between calls apart from one compiled pattern used for id
 * generation. Colour parsing, colour stepping and the bent ray cast delegate their per-channel or
 * per-segment work to the file-local functions that come first. Most helpers return a new value,
 * while FixNaNs, FixCastResult and Stop write their result through a reference argument.
 */
#include "framework/utility/extensions/EngineExt.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <regex>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/DebugLines.h"
#include "framework/utility/random/ShortId.h"
#include "framework/utility/text/TypeName.h"

namespace Utility {
namespace {

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Receives the whole text rather than the bad pair, so the exception shows the caller's full
// input.
[[noreturn]] void NotHexColor(std::string_view hex) {
  throw std::invalid_argument("EngineExt:: HexToColor: \"" + std::string(hex) +
                              "\" is not six hexadecimal digits");
}

// Reads hex[at] and hex[at + 1] without a bounds check, so the caller must ensure both exist. "80"
// gives 8 * 16 + 0 = 128, returned as 128 / 255, about 0.502.
float HexChannel(std::string_view hex, std::size_t at) {
  const int high = HexDigit(hex[at]);
  const int low = HexDigit(hex[at + 1]);
  if (high < 0 || low < 0) NotHexColor(hex);
  return static_cast<float>(high * 16 + low) / 255.f;
}

// Turns `direction` toward `target` by at most maxRadians, keeping its length.
glm::vec3 TurnTowards(glm::vec3 direction, glm::vec3 target, float maxRadians) {
  const float length = glm::length(direction);
  const float targetLength = glm::length(target);
  // A zero vector has no direction, and dividing by its length would produce NaN.
  if (length == 0.f || targetLength == 0.f) return direction;
  const glm::vec3 from = direction / length;
  const glm::vec3 to = target / targetLength;
  // Rounding can push the dot product of two unit vectors slightly past 1, where acos returns NaN;
  // hence the clamp.
  const float angle = std::acos(std::clamp(glm::dot(from, to), -1.f, 1.f));
  if (angle <= maxRadians) return to * length;
  glm::vec3 axis = glm::cross(from, to);
  if (glm::dot(axis, axis) < 1e-12f) {
    // Opposite directions: any axis across them will do.
    axis = glm::cross(
        from, std::abs(from.x) < 0.9f ? glm::vec3(1.f, 0.f, 0.f) : glm::vec3(0.f, 1.f, 0.f));
  }
  return glm::angleAxis(maxRadians, glm::normalize(axis)) * from * length;
}

float MoveChannel(float current, float desired, float speed) {
  // Returning the desired value itself prevents overshoot: with speed 0.1, 0.2 moves toward 0.5 as
  // 0.3, while 0.45 lands exactly on 0.5.
  if (std::abs(desired - current) <= speed) return desired;
  return desired >= current ? current + speed : current - speed;
}

}  // namespace

glm::quat EngineExt::ClampXAxis(glm::quat q, float minX, float maxX) {
  // Dividing by w turns x into the tangent of half the angle for a rotation about x alone, so w
  // must not be zero.
  q.x /= q.w;
  q.y /= q.w;
  q.z /= q.w;
  q.w = 1.f;
  // 114.59156 is 360 / pi: it doubles the half angle and converts it to degrees. The later factor,
  // pi / 360, reverses this. With x = 1 the angle is 90; a maxX of 60 makes x tan(30 degrees),
  // about 0.577.
  float angleX = 114.59156f * std::atan(q.x);
  angleX = std::clamp(angleX, minX, maxX);
  q.x = std::tan(0.008726646f * angleX);
  return q;
}

bool EngineExt::Contains(engine::LayerMask mask, int layer) {
  // Converting to unsigned before the modulo keeps the shift within 0 to 31 even for negative
  // layers: -1 becomes 31.
  const auto bit = static_cast<std::uint32_t>(layer) % 32u;
  return (mask.bits & (1u << bit)) != 0;
}

glm::vec4 EngineExt::HexToColor(std::string_view hex) {
  // This length check must come first, because HexChannel indexes up to position 5 unchecked.
  if (hex.size() < 6) NotHexColor(hex);
  return {HexChannel(hex, 0), HexChannel(hex, 2), HexChannel(hex, 4), 1.f};
}

bool EngineExt::IsActive(const engine::Component* behaviour) {
  return behaviour && behaviour->Enabled() && behaviour->sceneObject().ActiveInHierarchy();
}

bool EngineExt::IsActive(const engine::SceneObject* sceneObject) {
  return sceneObject && sceneObject->ActiveInHierarchy();
}

int EngineExt::MaskToLayer(engine::LayerMask layerMask) {
  // bit_width counts up to the highest set bit: 8 (binary 1000) gives 4 - 1 = 3. With several bits
  // set, the highest layer wins.
  return std::bit_width(layerMask.bits) - 1;
}

std::string EngineExt::AssetName(const engine::Object& asset) {
  return ShortTypeName(typeid(asset)) + ":: (" + asset.Name() + ") ";
}

void EngineExt::ComponentNotAssigned(const engine::Component& component) {
  engine::Log::Error(engine::ComponentName(component) + "Component not assigned in the inspector",
                     &component);
}

void EngineExt::Stop(engine::Component& behaviour, engine::RoutineHandle& routine) {
  if (!routine) return;
  behaviour.StopRoutine(routine);
  // Clearing the handle makes a repeated call return early.
  routine = {};
}

glm::vec4 EngineExt::MoveTowards(glm::vec4 currentColor, glm::vec4 desiredColor, float speed) {
  return {MoveChannel(currentColor.r, desiredColor.r, speed),
          MoveChannel(currentColor.g, desiredColor.g, speed),
          MoveChannel(currentColor.b, desiredColor.b, speed),
          MoveChannel(currentColor.a, desiredColor.a, speed)};
}

std::string EngineExt::GenerateUniqueId(const engine::Object& obj) {
  static const std::regex vowelsAndSpaces("[aeiouy ]", std::regex::icase);
  return std::regex_replace(obj.Name(), vowelsAndSpaces, "") + "_" +
         ShortId::Generate(true, true, 8);
}

void EngineExt::FixNaNs(glm::vec3& v) {
  for (int i = 0; i < 3; ++i)
    if (std::isnan(v[i])) v[i] = 0.f;
}

void EngineExt::DrawWireCube(glm::vec3 pos, glm::vec4 col, glm::vec3 scale) {
  const float left = pos.x - scale.x / 2.f, right = pos.x + scale.x / 2.f;
  const float bottom = pos.y - scale.y / 2.f, top = pos.y + scale.y / 2.f;
  const float depth = pos.z + scale.z / 2.f;
  const glm::vec3 bottomLeft(left, bottom, depth), bottomRight(right, bottom, depth);
  const glm::vec3 topLeft(left, top, depth), topRight(right, top, depth);
  engine::DebugLines::DrawLine(bottomLeft, bottomRight, col);
  engine::DebugLines::DrawLine(bottomRight, topRight, col);
  engine::DebugLines::DrawLine(topRight, topLeft, col);
  engine::DebugLines::DrawLine(topLeft, bottomLeft, col);
}

bool EngineExt::CurveCast(glm::vec3 fromPos, glm::vec3 fromDir, glm::vec3 toDir, float maxDistance,
                          int castCount, float rotationPerCast, engine::LayerMask hitMask) {
  // Rules out a division by zero in the segment length and normalising a zero vector.
  if (castCount <= 0 || glm::dot(fromDir, fromDir) == 0.f) return false;
  const float segment = maxDistance / static_cast<float>(castCount);
  glm::vec3 position = fromPos;
  glm::vec3 direction = fromDir;
  for (int i = 0; i < castCount; ++i) {
    // Turning comes before the cast, so even the first ray is already bent, and the turns add up:
    // after three segments the direction has turned by at most 3 * rotationPerCast.
    direction = TurnTowards(direction, toDir, rotationPerCast);
    engine::RaycastHit hit;
    if (engine::Physics::Raycast(engine::Ray{position, glm::normalize(direction)}, hit, segment,
                                 hitMask))
      return true;
    // The step is scaled by the direction's own length, so a longer fromDir strides farther
    // than each ray reaches.
    position += direction * segment;
  }
  return false;
}

void EngineExt::FixCastResult(float hitDistance, const engine::Collider& col, glm::vec3 rayPosition,
                              glm::vec3& hitPoint) {
  if (hitDistance <= 0.f) hitPoint = col.ClosestPoint(rayPosition);
}

}  // namespace Utility
