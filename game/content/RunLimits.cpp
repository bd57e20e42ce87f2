/*
 * Plays out the quickest run once, in the constructor, as a list of constant-speed legs, each
 * opened at a speed gate or where a fever ends. Both queries then binary-search that list and
 * extend the leg they find in a straight line, so they need the legs to rise in z and in time,
 * which rests on the gates being listed in z order.
 */
#include "game/content/RunLimits.h"

#include <algorithm>
#include <iterator>
#include <limits>

namespace {

constexpr float kUnitsPerSpeed = 10.f;  // the body advances 10 × speed units a second

}  // namespace

RunLimits::RunLimits(const StageDef& stage, const SquadDef& squad) {
  float front = 0.f;
  for (const PlaceDef& place : stage.lobby.places) front = std::max(front, place.z);

  // Speeds are added up in floats, as the body does, so the top speed is the one it reaches.
  float topSpeed = squad.startSpeed;
  float speed = squad.startSpeed;
  float z = front;
  double seconds = 0.0;
  bool inFever = false;
  double feverEnds = 0.0;
  _legs.push_back({z, seconds, speed});
  // A fever that runs out before the limit costs one step there and opens its own leg; otherwise
  // it is still on at the next gate.
  auto endFeverBefore = [&](float limit) {
    if (!inFever) return;
    const float endZ = z + float(feverEnds - seconds) * kUnitsPerSpeed * speed;
    if (endZ >= limit) return;
    z = endZ;
    seconds = feverEnds;
    speed -= squad.speedStep;
    inFever = false;
    _legs.push_back({z, seconds, speed});
  };

  for (std::size_t i = 0; i < stage.gates.size(); ++i) {
    const GateDef& gate = stage.gates[i];
    if (gate.kind != GateKind::Speed || gate.z <= z) continue;
    endFeverBefore(gate.z);
    seconds += (gate.z - z) / (kUnitsPerSpeed * speed);
    z = gate.z;
    // With a start of 1, a step of 0.3 and a maximum of 3, the seventh gate lifts 2.8 to 3.1 and
    // starts fever. A gate met in fever adds no speed but restarts the duration.
    if (speed < squad.maxSpeed) speed += squad.speedStep;
    topSpeed = std::max(topSpeed, speed);
    if (speed >= squad.maxSpeed) {
      inFever = true;
      feverEnds = seconds + squad.feverModeDuration;
      _feverGates.push_back(i);
    }
    _legs.push_back({z, seconds, speed});
  }
  endFeverBefore(std::numeric_limits<float>::max());
  _feverReach = kUnitsPerSpeed * topSpeed * (squad.feverModeDuration + kFeverMargin);
}

float RunLimits::EarliestTimeAt(float z) const {
  // Searching from the second leg keeps std::prev valid for a z behind the start, which the max
  // turns into 0 seconds.
  const auto leg = std::prev(std::upper_bound(
      _legs.begin() + 1, _legs.end(), z, [](float value, const Leg& l) { return value < l.z; }));
  return float(leg->seconds + std::max(0.f, z - leg->z) / (kUnitsPerSpeed * leg->speed));
}

float RunLimits::FarthestAt(float seconds) const {
  const auto leg =
      std::prev(std::upper_bound(_legs.begin() + 1, _legs.end(), double(seconds),
                                 [](double value, const Leg& l) { return value < l.seconds; }));
  return leg->z + float(seconds - leg->seconds) * kUnitsPerSpeed * leg->speed;
}
