#pragma once

// Marker shared by every update interface, so one object can be started or stopped for all
// the kinds it implements at once (UpdateSystemExt::StartAllUpdates).
class IAnyUpdatable {
 public:
  virtual ~IAnyUpdatable() = default;

 protected:
  IAnyUpdatable() = default;
};
