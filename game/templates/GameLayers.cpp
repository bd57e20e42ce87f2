/*
 * Names the three layers and switches off the pairs body-enemy, trigger-enemy and enemy-enemy;
 * body against trigger is left alone.
 */
#include "game/templates/GameLayers.h"

#include "engine/physics/Layers.h"
#include "engine/physics/Physics.h"

void GameLayers::Install() {
  engine::Layers::SetLayerName(kBody, "Body");
  engine::Layers::SetLayerName(kEnemy, "Enemy");
  engine::Layers::SetLayerName(kTrigger, "Trigger");
  engine::Physics::IgnoreLayerCollision(kBody, kEnemy);
  engine::Physics::IgnoreLayerCollision(kTrigger, kEnemy);
  engine::Physics::IgnoreLayerCollision(kEnemy, kEnemy);
}
