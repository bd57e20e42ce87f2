#pragma once

#include <vector>

namespace engine {

// A curve of cubic Hermite segments through keys with in and out tangents (value units per
// time unit). Outside its keys it holds the first or last value; without keys it is 0.
class Curve {
 public:
  struct Key {
    float time = 0.f;
    float value = 0.f;
    float inTangent = 0.f;
    float outTangent = 0.f;
  };

  Curve() = default;
  explicit Curve(std::vector<Key> keys);

  static Curve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
  // Flat tangents at both ends: slow out, slow in.
  static Curve EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd);

  void AddKey(Key key);  // kept in time order
  const std::vector<Key>& Keys() const { return _keys; }
  float Evaluate(float time) const;

 private:
  std::vector<Key> _keys;
};

}  // namespace engine
