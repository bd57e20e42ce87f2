/*
 * Stores keys sorted by time and interpolates between the two that surround the asked time. Both
 * the constructor and AddKey keep that order, which the binary search in Evaluate depends on.
 */
#include "engine/tween/Curve.h"

#include <algorithm>

namespace engine {

Curve::Curve(std::vector<Key> keys) : _keys(std::move(keys)) {
  // Stable, so keys with equal times keep the order they were given in; AddKey likewise puts a new
  // key after its equals.
  std::stable_sort(_keys.begin(), _keys.end(),
                   [](const Key& a, const Key& b) { return a.time < b.time; });
}

Curve Curve::Linear(float timeStart, float valueStart, float timeEnd, float valueEnd) {
  const float span = timeEnd - timeStart;
  // Two keys at the same time get slope 0 instead of a division by zero.
  const float slope = span != 0.f ? (valueEnd - valueStart) / span : 0.f;
  return Curve({{timeStart, valueStart, slope, slope}, {timeEnd, valueEnd, slope, slope}});
}

Curve Curve::EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd) {
  return Curve({{timeStart, valueStart, 0.f, 0.f}, {timeEnd, valueEnd, 0.f, 0.f}});
}

void Curve::AddKey(Key key) {
  auto at = std::upper_bound(_keys.begin(), _keys.end(), key.time,
                             [](float t, const Key& k) { return t < k.time; });
  _keys.insert(at, key);
}

float Curve::Evaluate(float time) const {
  if (_keys.empty()) return 0.f;
  if (time <= _keys.front().time) return _keys.front().value;
  if (time >= _keys.back().time) return _keys.back().value;
  auto next = std::upper_bound(_keys.begin(), _keys.end(), time,
                               [](float t, const Key& k) { return t < k.time; });
  const Key& a = *(next - 1);
  const Key& b = *next;
  const float span = b.time - a.time;
  if (span <= 0.f) return b.value;
  // Tangents are per time unit, so they are scaled by the span. Linear(0, 0, 2, 4) has slope 2; at
  // time 1, s is 0.5 and the terms give 0 + 0.5 + 2 - 0.5 = 2.
  const float s = (time - a.time) / span;
  const float s2 = s * s;
  const float s3 = s2 * s;
  const float h00 = 2.f * s3 - 3.f * s2 + 1.f;
  const float h10 = s3 - 2.f * s2 + s;
  const float h01 = -2.f * s3 + 3.f * s2;
  const float h11 = s3 - s2;
  return h00 * a.value + h10 * span * a.outTangent + h01 * b.value + h11 * span * b.inTangent;
}

}  // namespace engine
