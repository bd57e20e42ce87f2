#pragma once

#include "game/obstacles/GateCorp.h"

// A gate that raises the passing body's speed by one step; at the top speed it (re)starts the
// body's fever instead.
class SpeedGate : public GateCorp {
 public:
  using GateCorp::GateCorp;

  // Publishes the body's IncreaseSpeed, then vanishes.
  void TriggerAction(PlayerBody& body) override;
};
