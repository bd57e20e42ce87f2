#pragma once

#include "game/obstacles/GateCorp.h"

// A gate that raises the passing body's level by one (nothing at the body's maximum level).
class PowerGate : public GateCorp {
 public:
  using GateCorp::GateCorp;

  // Publishes the body's IncreasePower, then vanishes.
  void TriggerAction(PlayerBody& body) override;
};
