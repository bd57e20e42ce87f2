#pragma once

#include "engine/core/Component.h"

// Debug helper: logs "Disabled object <name>" each time it is disabled.
class DebugDisabled final : public engine::Component {
 protected:
  void OnDisable() override;
};
