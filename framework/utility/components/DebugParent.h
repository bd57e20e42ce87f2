#pragma once

#include "engine/core/Component.h"

// Debug helper: every frame logs "Parent of (<name>): <parent>", the parent in its text form
// ("Stage (Transform)"), empty for a root.
class DebugParent final : public engine::Component {
 protected:
  bool TakesEngineUpdate() const override { return true; }
  void Update() override;
};
