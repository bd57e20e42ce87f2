/*
 * Writes numbers and texts in the form content messages show them. Counting and cutting a text
 * both rest on one test for the first byte of a UTF-8 character, so a cut falls between
 * characters. QuoteText cuts first and escapes afterwards, so no escape sequence is split.
 */
#include "game/content/ContentText.h"

#include <cmath>
#include <cstdio>
#include <nlohmann/json.hpp>

namespace {

// Continuation bytes have the form 10xxxxxx.
bool StartsCharacter(char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }

}  // namespace

std::string FormatNumber(double value) {
  char text[32];
  // Whole numbers whole, as a designer writes a reward of 1000000 or a level of 2147483647.
  const bool whole = value == std::trunc(value) && std::abs(value) < 1e15;
  // %.6g drops a widened float's noise: 0.30000001192 prints as 0.3.
  std::snprintf(text, sizeof text, whole ? "%.0f" : "%.6g", value);
  return text;
}

std::string FormatMeasured(double value) { return FormatNumber(std::round(value * 100.0) / 100.0); }

std::string FormatStageNumber(std::size_t index) {
  return (index < 10 ? "0" : "") + std::to_string(index);
}

std::size_t CountCharacters(std::string_view text) {
  std::size_t count = 0;
  for (char c : text) count += StartsCharacter(c) ? 1 : 0;
  return count;
}

std::size_t ShownBytes(std::string_view text) {
  std::size_t end = 0;
  // Stops at the first byte of character 81, so end takes in character 80 whole.
  for (std::size_t shown = 0; end < text.size(); ++end)
    if (StartsCharacter(text[end]) && shown++ == kShownCharacters) break;
  return end;
}

std::string QuoteText(std::string_view text) {
  const std::size_t end = ShownBytes(text);
  // Without replace, dump throws on invalid UTF-8.
  const std::string quoted = nlohmann::json(std::string(text.substr(0, end)))
                                 .dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  if (end == text.size()) return quoted;
  return quoted.substr(0, quoted.size() - 1) + "\u2026\" (" +
         std::to_string(CountCharacters(text)) + " characters)";
}
