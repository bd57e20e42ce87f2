/*
 * Tests a number against optional bounds and puts the same bounds into words, so a message matches
 * the test.
 */
#include "game/content/Range.h"

#include "game/content/ContentText.h"

bool Range::Contains(double value) const {
  // With AboveAndAtMost(0, 10), 0 fails and 10 passes. A bound that is not set refuses nothing.
  if (min && (minIncluded ? value < *min : value <= *min)) return false;
  if (max && (maxIncluded ? value > *max : value >= *max)) return false;
  return true;
}

std::string Range::Text() const {
  std::string text = Bounds();
  return why ? text + " (" + why + ")" : text;
}

std::string Range::Bounds() const {
  std::string low, high;
  if (min) low = (minIncluded ? "at least " : "above ") + FormatNumber(*min);
  if (max) high = (maxIncluded ? "at most " : "below ") + FormatNumber(*max);
  // Only two included bounds read as "from 0 to 10"; AboveAndAtMost(0, 10) reads "above 0 and at
  // most 10".
  if (min && max && minIncluded && maxIncluded)
    return "from " + FormatNumber(*min) + " to " + FormatNumber(*max);
  if (!low.empty() && !high.empty()) return low + " and " + high;
  return low.empty() ? high : low;
}

// The flags say whether min and max are included; the one for a missing bound has no effect.
Range Above(double min) { return {min, std::nullopt, false, true}; }
Range AtLeast(double min) { return {min, std::nullopt, true, true}; }
Range Between(double min, double max) { return {min, max, true, true}; }
Range AtLeastAndBelow(double min, double maxExcluded) { return {min, maxExcluded, true, false}; }
Range AboveAndBelow(double minExcluded, double maxExcluded) {
  return {minExcluded, maxExcluded, false, false};
}
Range AboveAndAtMost(double minExcluded, double max) { return {minExcluded, max, false, true}; }
