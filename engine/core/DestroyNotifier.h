#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Subscription.h"

namespace engine {

// The lifetime token (`_ltt`): ends every subscription registered with it when its object is
// destroyed, in the order they were registered. Registering after that ends the subscription
// at once.
class DestroyNotifier final : public Component {
 public:
  void Add(Subscription subscription);
  bool HasFired() const { return _fired; }
  std::size_t Count() const { return _subscriptions.size(); }
  const std::vector<Subscription>& Subscriptions() const { return _subscriptions; }

 protected:
  void OnDestroy() override { Fire(); }

 private:
  friend class SceneObject;
  friend class Scene;
  void Fire();

  std::vector<Subscription> _subscriptions;
  bool _fired = false;
};

}  // namespace engine
