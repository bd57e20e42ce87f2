#pragma once

#include "engine/core/Component.h"

namespace Integration {

// Starts the game analytics SDK once, when the component starts.
class MetricsIntegration : public engine::Component {
 protected:
  void Start() override;
};

}  // namespace Integration
