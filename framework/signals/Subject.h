#pragma once

#include <utility>

#include "engine/core/Subscription.h"
#include "framework/signals/Signal.h"

namespace SignalsFramework {

// The payload of a two-value Subject.
template <class T1, class T2>
struct Data {
  T1 X1;
  T2 X2;
};

// A signal of two values, published together as one Data record.
template <class T1, class T2>
class Subject {
 public:
  using Observer = typename Signal<Data<T1, T2>>::Handler;

  void Fire(const T1& data, const T2& data2) { _sequence.OnNext(Data<T1, T2>{data, data2}); }

  // The returned handle ends the subscription; hand it to a lifetime token.
  engine::Subscription Subscribe(Observer observer) {
    return _sequence.Subscribe(std::move(observer));
  }

 private:
  Signal<Data<T1, T2>> _sequence;
};

}  // namespace SignalsFramework
