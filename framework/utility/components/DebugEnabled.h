#pragma once

#include "engine/core/Component.h"

// Debug helper: logs "Object <name> enabled" each time it is enabled.
class DebugEnabled final : public engine::Component {
 protected:
  void OnEnable() override;
};
