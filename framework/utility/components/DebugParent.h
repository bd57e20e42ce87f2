#pragma once

#include "engine/core/Component.h"

// Debug helper: every frame logs "Parent of (<name>): <parent>", the parent in its text form
// ("Stage (Transform)") or "null" for a root.
class DebugParent final : public engine::Component {
 protected:
  bool TakesEngineUpdate() const override { return true; }
  void Update() override;
};
