#pragma once

#include <nlohmann/json.hpp>
#include <string>

// A content problem for a file the JSON library refuses gives our place and then the library's
// own reason. Tests check the place and that the reason is the library's, not its words: those
// belong to the library and change with its version.

// Whether `reason` is the end of the library's message for refusing `text`, from after one of
// its ": " on (its prefix and place cut off): not empty, and not made up.
inline bool IsTheParsersReason(const std::string& reason, const std::string& text) {
  try {
    const nlohmann::json parsed = nlohmann::json::parse(text);
  } catch (const nlohmann::json::parse_error& e) {
    const std::string message = e.what();
    return !reason.empty() && message.ends_with(": " + reason);
  }
  return false;
}
