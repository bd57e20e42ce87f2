/*
 * Joins a problem's parts into one line, leaving out an empty place.
 */
#include "game/content/ContentProblem.h"

std::string ContentProblem::Text() const {
  if (place.empty()) return file + ": " + reason;
  return file + ": " + place + ": " + reason;
}
