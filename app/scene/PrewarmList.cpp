/*
 * Sizes the pools from the stage data by taking, for the squad's places and for each enemy level,
 * the largest count found in one stage.
 */
#include "app/scene/PrewarmList.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "game/content/GameContent.h"
#include "game/templates/TemplateLibrary.h"

std::vector<PoolData> PrewarmList(const GameContent& content, const TemplateLibrary& templates) {
  std::size_t places = 0;
  std::vector<std::size_t> mostOfLevel(templates.EnemyModels().size(), 0);
  for (const StageDef& stage : content.stages) {
    places = std::max(places, stage.lobby.places.size());
    // Counted afresh per stage, since the maximum is wanted and not the sum: 3 enemies of a level
    // in one stage and 5 in another give 5.
    std::vector<std::size_t> ofLevel(mostOfLevel.size(), 0);
    // The level indexes the array directly, so it must be below the number of enemy models.
    for (const RowDef& row : stage.rows)
      for (const RowEnemyDef& enemy : row.enemies) ++ofLevel[static_cast<std::size_t>(enemy.level)];
    for (std::size_t level = 0; level < ofLevel.size(); ++level)
      mostOfLevel[level] = std::max(mostOfLevel[level], ofLevel[level]);
  }
  std::vector<PoolData> list{
      {&templates.Body(), static_cast<std::int32_t>(places), PoolType::GenericPooler}};
  for (std::size_t level = 0; level < mostOfLevel.size(); ++level)
    if (mostOfLevel[level] > 0)
      list.push_back({templates.EnemyModels()[level], static_cast<std::int32_t>(mostOfLevel[level]),
                      PoolType::GenericPooler});
  return list;
}
