#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Template.h"
#include "game/content/GameContent.h"
#include "game/levels/LevelData.h"
#include "game/levels/LevelList.h"
#include "game/levels/StageTemplate.h"

// Everything the game copies or looks up, made once from checked content and owned here, by
// name, for as long as the library lives (the game keeps one for the whole process): the body
// template, one enemy model template per level, one stage template per stage, and the level
// catalogue. Pools key on a template's address, so nothing here is ever moved or rebuilt. The
// content is copied into the recipes: the library does not need it afterwards.
//
// Template names: "Body", "Enemy Model 0", "Enemy Model 1", ..., "Stage <name>" for each
// stage (the stage copy's root is named so too).
class TemplateLibrary {
 public:
  // `content` must have passed the content check (LoadContent): building from it cannot fail.
  explicit TemplateLibrary(const GameContent& content);
  TemplateLibrary(const TemplateLibrary&) = delete;
  TemplateLibrary& operator=(const TemplateLibrary&) = delete;

  const engine::Template& Body() const { return *_body; }
  // Index = enemy level.
  const std::vector<const engine::Template*>& EnemyModels() const { return _enemyModels; }
  // In play order, with each stage's tutorial flag: the stage driver's list.
  const std::vector<StageTemplate>& Stages() const { return _stages; }
  const LevelList& Catalogue() const { return *_catalogue; }

  // The template of that name, or nullptr.
  const engine::Template* Find(std::string_view name) const;
  const std::map<std::string, std::unique_ptr<engine::Template>, std::less<>>& All() const {
    return _templates;
  }

 private:
  const engine::Template& Add(std::string name, engine::Template::Recipe recipe);

  std::map<std::string, std::unique_ptr<engine::Template>, std::less<>> _templates;
  const engine::Template* _body = nullptr;
  std::vector<const engine::Template*> _enemyModels;
  std::vector<StageTemplate> _stages;
  std::vector<std::unique_ptr<LevelData>> _levels;  // the catalogue's entries
  std::unique_ptr<LevelList> _catalogue;
};
