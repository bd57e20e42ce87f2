/*
 * Loads a content folder and turns the result into text and an exit code, for use from the command
 * line.
 */
#include "app/knockline/CheckContentCommand.h"

#include <ostream>

#include "game/content/ContentLoader.h"

int CheckContentCommand(const std::filesystem::path& folder, std::ostream& out, std::ostream& err) {
  const ContentLoadResult loaded = LoadContent(folder);
  if (!loaded) {
    err << ProblemLines(loaded.Problems()) << '\n';
    const std::size_t count = loaded.Problems().size();
    // The count follows the problem lines, so it ends the output: "1 problem", but "3 problems".
    err << "knockline: " << folder.string() << ": " << count
        << (count == 1 ? " problem\n" : " problems\n");
    return 1;
  }
  // Read only here, past the return for a failed load.
  const GameContent& content = loaded.Content();
  out << folder.string() << ": content is sound: " << content.stages.size() << " stages, "
      << content.catalogue.levels.size() << " levels, " << content.squad.models.size()
      << " body models, " << content.enemyModels.size() << " enemy models\n";
  return 0;
}
