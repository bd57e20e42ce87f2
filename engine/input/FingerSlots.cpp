/*
 * Searches nine slots in order, the slot index plus one being the finger, so 0 stays the mouse's.
 */
#include "engine/input/FingerSlots.h"

#include <cstddef>

namespace engine {

int FingerSlots::Finger(std::int64_t id, bool claim) {
  for (std::size_t i = 0; i < _slots.size(); ++i)
    if (_slots[i].used && _slots[i].id == id) return static_cast<int>(i) + 1;
  if (!claim) return -1;
  for (std::size_t i = 0; i < _slots.size(); ++i)
    if (!_slots[i].used) {
      _slots[i] = {id, true};
      return static_cast<int>(i) + 1;
    }
  return -1;
}

// The range check lets a caller pass Finger's -1 straight in.
void FingerSlots::Release(int finger) {
  if (finger >= 1 && finger <= static_cast<int>(_slots.size()))
    _slots[static_cast<std::size_t>(finger - 1)].used = false;
}

}  // namespace engine
