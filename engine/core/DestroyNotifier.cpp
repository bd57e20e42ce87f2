#include "engine/core/DestroyNotifier.h"

namespace engine {

void DestroyNotifier::Add(Subscription subscription) {
  if (_fired) return;  // the handle ends the subscription as it goes out of scope
  _subscriptions.push_back(std::move(subscription));
}

void DestroyNotifier::Fire() {
  if (_fired) return;
  _fired = true;
  // Ending a subscription may run code that registers more; take the list first.
  std::vector<Subscription> ending = std::move(_subscriptions);
  _subscriptions.clear();
  for (Subscription& s : ending) s.Dispose();
}

}  // namespace engine
