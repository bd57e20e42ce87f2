#pragma once

#include "engine/core/Component.h"

// Designer helper: switches its object off as soon as it is created.
class DisableOnCreate final : public engine::Component {
 protected:
  void Awake() override;
};
