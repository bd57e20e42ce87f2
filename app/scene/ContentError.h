#pragma once

#include <filesystem>
#include <stdexcept>
#include <vector>

#include "game/content/ContentProblem.h"
#include "game/content/GameContent.h"

// A content folder that cannot start the game: its message names the folder and then its
// problems on a line each ("FILE: PLACE: reason"), the first few hundred and how many more.
class ContentError : public std::runtime_error {
 public:
  ContentError(const std::filesystem::path& folder, std::vector<ContentProblem> problems);

  const std::vector<ContentProblem>& Problems() const { return _problems; }

 private:
  std::vector<ContentProblem> _problems;
};

// Loads and checks the folder: its whole content, or a ContentError with every problem.
GameContent LoadCheckedContent(const std::filesystem::path& folder);
