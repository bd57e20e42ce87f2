#pragma once

#include <type_traits>

#include "framework/signals/Signal.h"

// Every publication of the game goes through these: delivery is synchronous, and a
// handler's exception reaches the caller.
namespace SignalExt {

inline void Fire(Signal<>& stream) { stream.OnNext(); }

// The payload type comes from the signal, so Fire(Hub::UpdateMaxSpeed, 3) publishes 3.f.
template <class T>
void Fire(Signal<T>& stream, const std::type_identity_t<T>& data) {
  stream.OnNext(data);
}

}  // namespace SignalExt
