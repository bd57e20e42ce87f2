#pragma once

#include <benchmark/benchmark.h>

#include <utility>

#include "bench/signals/DelegateList.h"
#include "engine/core/Subscription.h"
#include "framework/signals/SignalExt.h"

// The operations every signal benchmark times, the same words for the game's signal and for
// the reference list, so one benchmark body measures both. Each slot adds the value to its
// own counter, so the slots are distinct (a reference disconnect has to search for its own).
namespace bench {

inline engine::Subscription Connect(Signal<int>& signal, int& counter) {
  return signal.Subscribe([&counter](const int& v) { counter += v; });
}
inline void Disconnect(Signal<int>&, engine::Subscription& slot) { slot.Dispose(); }
inline void Emit(Signal<int>& signal) { SignalExt::Fire(signal, 1); }

inline DelegateList::Delegate Connect(DelegateList& list, int& counter) {
  const DelegateList::Delegate delegate{
      [](void* context, const int& v) { *static_cast<int*>(context) += v; }, &counter};
  list.Connect(delegate);
  return delegate;
}
inline void Disconnect(DelegateList& list, DelegateList::Delegate slot) { list.Disconnect(slot); }
inline void Emit(const DelegateList& list) { list.Emit(1); }

// The slot counts each operation is measured with: one, a few, many, several hundred.
inline void SlotCounts(benchmark::internal::Benchmark* b) {
  b->Arg(1)->Arg(8)->Arg(64)->Arg(512);
}

template <class S>
using SlotOf = decltype(Connect(std::declval<S&>(), std::declval<int&>()));

}  // namespace bench
