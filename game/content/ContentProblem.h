#pragma once

#include <string>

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
