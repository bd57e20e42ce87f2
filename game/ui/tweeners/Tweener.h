#pragma once

#include "engine/core/Component.h"
#include "engine/core/Weak.h"
#include "framework/signals/Signal.h"
#include "framework/update/IUpdatable.h"
#include "framework/utility/extensions/RequireField.h"

// Base of the self-driven animation components: each registers for frame updates while it
// animates and unregisters when it ends, is stopped, disabled or destroyed.
class Tweener : public engine::Component, public IUpdatable {
 public:
  Signal<> OnStarted;  // some members: a transition starts
  Signal<> OnTween;    // some members: every animated frame
  Signal<> Complete;   // some members: a transition ends

  bool IsRunning() const { return _isRunning; }

  // Ends the running transition where it stands.
  virtual void Stop() = 0;

 protected:
  void SetIsRunning(bool running) { _isRunning = running; }
  void StartUpdating();
  void StopUpdating();

  void OnDisable() override { Stop(); }
  void OnDestroy() override { StopUpdating(); }

  // A reference set by content, or an exception naming this component and the field.
  template <class T>
  T& Require(const engine::Weak<T>& reference, const char* field) const {
    return RequireField(*this, reference.Get(), field);
  }

 private:
  bool _isRunning = false;
};
