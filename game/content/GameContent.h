#pragma once

#include <vector>

#include "game/content/CatalogueDef.h"
#include "game/content/EnemyModelDef.h"
#include "game/content/MusicDef.h"
#include "game/content/ObstaclesDef.h"
#include "game/content/ServicesDef.h"
#include "game/content/SoundsDef.h"
#include "game/content/SquadDef.h"
#include "game/content/StageDef.h"
#include "game/content/WorldLookDef.h"

// Everything the game is made of, loaded from a content folder and checked whole.
struct GameContent {
  CatalogueDef catalogue;                  // levels.json
  SquadDef squad;                          // squad.json
  std::vector<EnemyModelDef> enemyModels;  // enemies.json; index = enemy level
  std::vector<StageDef> stages;            // stages/NN-name.json, in play order
  ObstaclesDef obstacles;                  // obstacles.json
  ServicesDef services;                    // services.json
  MusicDef music;                          // music.json
  SoundsDef sounds;                        // sounds.json
  WorldLookDef look;                       // look.json
};
