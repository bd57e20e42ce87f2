/*
 * Builds the game's templates and level catalogue in dependency order: enemy models before the
 * stages that refer to them, level entries before the catalogue made from them. The map owns the
 * templates and the other members hold plain pointers to them, so its entries must not be removed
 * or replaced while the library lives.
 */
#include "game/templates/TemplateLibrary.h"

#include <cstddef>
#include <stdexcept>

#include "game/templates/BodyRecipe.h"
#include "game/templates/EnemyModelRecipe.h"
#include "game/templates/StageRecipe.h"

namespace {

std::vector<LevelData*> Entries(const std::vector<std::unique_ptr<LevelData>>& levels) {
  std::vector<LevelData*> entries;
  entries.reserve(levels.size());
  // The level objects sit behind unique_ptr, so these addresses stay valid even if the owning
  // vector reallocates.
  for (const auto& level : levels) entries.push_back(level.get());
  return entries;
}

}  // namespace

TemplateLibrary::TemplateLibrary(const GameContent& content) {
  _body = &Add("Body", BodyRecipe(content.squad));

  for (std::size_t level = 0; level < content.enemyModels.size(); ++level) {
    const std::string name = "Enemy Model " + std::to_string(level);
    _enemyModels.push_back(
        &Add(name, EnemyModelRecipe(content.enemyModels[level], name, static_cast<int>(level))));
  }

  // Each stage recipe is given the model list as it stands here, so the list has to be complete by
  // now.
  for (const StageDef& stage : content.stages)
    _stages.push_back(
        {&Add("Stage " + stage.name, StageRecipe(stage, content.obstacles, _enemyModels)),
         stage.isTutorial});

  const CatalogueDef& catalogue = content.catalogue;
  for (const LevelDataDef& level : catalogue.levels)
    _levels.push_back(std::make_unique<LevelData>(level.name, level.completionReward));
  _catalogue = std::make_unique<LevelList>(
      Entries(_levels), static_cast<LevelLooping>(catalogue.afterCompletion),
      catalogue.excludePreviousLevelFromRoll, catalogue.excludeFromRandomIndexes);
}

const engine::Template* TemplateLibrary::Find(std::string_view name) const {
  const auto found = _templates.find(name);
  return found == _templates.end() ? nullptr : found->second.get();
}

const engine::Template& TemplateLibrary::Add(std::string name, engine::Template::Recipe recipe) {
  // try_emplace copies the key, which leaves name intact for the error message and for the move
  // below.
  auto [slot, added] = _templates.try_emplace(name);
  // Stage names are unique and the other names fixed, so a clash is a fault of this library.
  if (!added) throw std::logic_error("TemplateLibrary:: two templates named '" + name + "'");
  slot->second = std::make_unique<engine::Template>(std::move(name), std::move(recipe));
  return *slot->second;
}
