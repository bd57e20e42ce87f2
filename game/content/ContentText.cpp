/*
 * Formats numbers as short text for problem messages.
 */
#include "game/content/ContentText.h"

#include <cmath>
#include <cstdio>

std::string FormatNumber(double value) {
  char text[32];
  // Keeps six significant digits, so 1234567 prints as 1.23457e+06.
  std::snprintf(text, sizeof text, "%.6g", value);
  return text;
}

std::string FormatMeasured(double value) { return FormatNumber(std::round(value * 100.0) / 100.0); }

std::string FormatStageNumber(std::size_t index) {
  return (index < 10 ? "0" : "") + std::to_string(index);
}
