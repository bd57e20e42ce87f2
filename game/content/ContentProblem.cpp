/*
 * Turns problems into text for a person to read, singly or as a list.
 */
#include "game/content/ContentProblem.h"

#include <algorithm>

std::string ContentProblem::Text() const {
  if (place.empty()) return file + ": " + reason;
  return file + ": " + place + ": " + reason;
}

std::string ProblemLines(const std::vector<ContentProblem>& problems) {
  std::string lines;
  const std::size_t listed = std::min(problems.size(), kListedProblems);
  for (std::size_t i = 0; i < listed; ++i) lines += (i == 0 ? "" : "\n") + problems[i].Text();
  // With 305 problems, 300 are listed and the last line counts the other 5.
  if (listed < problems.size())
    lines += "\n\u2026 and " + std::to_string(problems.size() - listed) + " more";
  return lines;
}
