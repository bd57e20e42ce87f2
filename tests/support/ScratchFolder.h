#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

namespace testsupport {

// A folder of one test case's own under the system's temporary folder, named after the process
// and the case so that parallel runs never share one. Empty when made; removed with all it
// holds when destroyed. Construct it while the case runs (as a fixture member).
class ScratchFolder {
 public:
  explicit ScratchFolder(std::string_view prefix)
      : _path(std::filesystem::temp_directory_path() /
              (std::string(prefix) + "-" + std::to_string(::getpid()) + "-" + CaseName())) {
    std::filesystem::remove_all(_path);
    std::filesystem::create_directories(_path);
  }
  ~ScratchFolder() {
    std::error_code ignored;  // a case that changed permissions must not fail the next one
    std::filesystem::remove_all(_path, ignored);
  }
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  const std::filesystem::path& Path() const { return _path; }
  std::filesystem::path At(const std::string& name) const { return _path / name; }

  // Writes the file whole, making the folders on the way.
  void Write(const std::string& name, const std::vector<std::uint8_t>& bytes) const {
    std::filesystem::create_directories(At(name).parent_path());
    std::ofstream out(At(name), std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
  }
  // The file's bytes; none for a file that is not there.
  std::vector<std::uint8_t> Read(const std::string& name) const {
    std::ifstream in(At(name), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }

 private:
  // A table's cases are named "Case/3": one folder name all the same.
  static std::string CaseName() {
    std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    std::replace(name.begin(), name.end(), '/', '-');
    return name;
  }

  std::filesystem::path _path;
};

}  // namespace testsupport
