#pragma once

#include <cstdint>

// What a body's collision rule needs of an enemy it runs into: its level, to weigh the row
// against the body, and a way to knock it off. Enemies (game/obstacles) implement it, so the
// player's folder never needs theirs.
class IKnockable {
 public:
  virtual std::int32_t KnockLevel() const = 0;
  // The enemy is knocked off, turning to the right (true) or the left.
  virtual void KnockOff(bool turnToTheRight) = 0;

 protected:
  ~IKnockable() = default;
};
