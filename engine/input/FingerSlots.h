#pragma once

#include <array>
#include <cstdint>

namespace engine {

// A platform's finger ids (any 64-bit value, reused once a finger lifts) to the engine's
// fingers 1 to 9 (its finger 0 is the mouse), first free slot first.
class FingerSlots {
 public:
  // The engine's finger for `id`; a new one when `claim` (a finger going down) and it has none.
  // -1: not down, or more fingers than the engine follows.
  int Finger(std::int64_t id, bool claim);
  // The finger lifted: its slot is free for the next one.
  void Release(int finger);

 private:
  struct Slot {
    std::int64_t id = 0;
    bool used = false;
  };
  std::array<Slot, 9> _slots{};
};

}  // namespace engine
