/*
 * Turns a content load that found problems into a single exception, so callers get either whole
 * content or a throw.
 */
#include "app/scene/ContentError.h"

#include <string>

#include "game/content/ContentLoader.h"

namespace {

std::string Message(const std::filesystem::path& folder,
                    const std::vector<ContentProblem>& problems) {
  std::string text = "content folder '" + folder.string() +
                     "' cannot start the game: " + std::to_string(problems.size()) +
                     (problems.size() == 1 ? " problem" : " problems");
  return text + "\n" + ProblemLines(problems);
}

}  // namespace

// The base is initialised before the member, so the message reads the problems before they are
// moved into _problems.
ContentError::ContentError(const std::filesystem::path& folder,
                           std::vector<ContentProblem> problems)
    : std::runtime_error(Message(folder, problems)), _problems(std::move(problems)) {}

GameContent LoadCheckedContent(const std::filesystem::path& folder) {
  ContentLoadResult loaded = LoadContent(folder);
  if (!loaded) throw ContentError(folder, loaded.Problems());
  return loaded.TakeContent();
}
