#pragma once

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace testsupport {

// A journal file's lines as written, without their line ends; none for a missing file.
inline std::vector<std::string> JournalLines(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// The same, each line parsed with its keys in their order (a line that is not whole JSON fails
// the parse).
inline std::vector<nlohmann::ordered_json> JournalEntries(const std::filesystem::path& file) {
  std::vector<nlohmann::ordered_json> entries;
  for (const std::string& line : JournalLines(file))
    entries.push_back(nlohmann::ordered_json::parse(line));
  return entries;
}

}  // namespace testsupport
