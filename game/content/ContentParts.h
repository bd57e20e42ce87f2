#pragma once

#include <optional>
#include <string>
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

// One stage file as the loader found it.
struct StageSource {
  std::string file;    // as named to the designer
  StageDef stage;      // its name always; the rest when `read`
  bool read = false;   // parsed and read, maybe with problems: its values are sure or defaults
  bool clean = false;  // read without a problem
};

// What the loader read from each file before the rules that span files: a part is there only
// when its file was read without a problem, so those rules never build on a broken file.
struct ContentParts {
  std::string catalogueFile, squadFile, enemiesFile, obstaclesFile, stagesFolder;
  std::string servicesFile;
  std::string musicFile;
  std::string soundsFile;
  std::string lookFile;
  std::optional<CatalogueDef> catalogue;
  std::optional<SquadDef> squad;
  std::optional<std::vector<EnemyModelDef>> enemyModels;
  std::optional<ObstaclesDef> obstacles;
  std::optional<ServicesDef> services;
  std::optional<MusicDef> music;
  std::optional<SoundsDef> sounds;
  std::optional<WorldLookDef> look;
  std::vector<StageSource> stages;  // in play order
  bool stagesNumbered = false;      // stage files numbered from 00 without gaps or twins

  bool AllStagesClean() const;
};
