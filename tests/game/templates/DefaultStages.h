#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

// The shipped stages, as a table's cases: each stage's index in play order and a case name
// made of its file name ("03_the_bridge"). Read from the folder when the tests are listed, so
// a stage added to the content is a case of its own without a change here.
struct DefaultStage {
  int index = 0;
  std::string name;
};

inline std::vector<DefaultStage> DefaultStages() {
  std::vector<std::string> files;
  for (const auto& entry :
       std::filesystem::directory_iterator(std::filesystem::path(KNOCKLINE_CONTENT_DIR) / "stages"))
    if (entry.path().extension() == ".json" && entry.path().filename().string()[0] != '.')
      files.push_back(entry.path().stem().string());
  std::sort(files.begin(), files.end());
  std::vector<DefaultStage> stages;
  for (std::string& file : files) {
    std::replace(file.begin(), file.end(), '-', '_');
    stages.push_back({static_cast<int>(stages.size()), file});
  }
  return stages;
}

inline void PrintTo(const DefaultStage& stage, std::ostream* out) { *out << stage.name; }

inline std::string DefaultStageName(const ::testing::TestParamInfo<DefaultStage>& info) {
  return info.param.name;
}
