#pragma once

#include <cstddef>
#include <string>
#include <vector>

// One thing wrong with the content: the file as the loader was given it (for example
// "content/stages/03-bridge.json"), the place in it (a JSON pointer such as
// "/rows/2/enemies/1/level", "line 4, column 12" for a syntax error, or empty when the whole
// file or folder is meant) and what is wrong, written for the level designer.
struct ContentProblem {
  std::string file;
  std::string place;
  std::string reason;

  // "FILE: PLACE: reason", or "FILE: reason" without a place.
  std::string Text() const;

  friend bool operator==(const ContentProblem&, const ContentProblem&) = default;
};

// Problems listed for a person to read stop after this many; the rest are only counted.
constexpr std::size_t kListedProblems = 300;

// The problems' texts, a line each (no newline after the last), and after kListedProblems of
// them "… and N more".
std::string ProblemLines(const std::vector<ContentProblem>& problems);
