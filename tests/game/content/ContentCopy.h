#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <nlohmann/json.hpp>
#include <string>

// A copy of the shipped content in a temporary folder of its own, for a test to break; gone
// with the test. Files are named relative to the copy ("stages/03-the-bridge.json").
class ContentCopy {
 public:
  explicit ContentCopy(const std::filesystem::path& shipped) {
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(test->test_suite_name()) + "-" + test->name();
    for (char& c : name)
      if (c == '/') c = '-';
    _root = std::filesystem::temp_directory_path() /
            ("knockline-content-" + std::to_string(::getpid()) + "-" + name);
    std::filesystem::remove_all(_root);
    std::filesystem::create_directories(_root);
    std::filesystem::copy(shipped, Folder(), std::filesystem::copy_options::recursive);
  }
  ~ContentCopy() { std::filesystem::remove_all(_root); }
  ContentCopy(const ContentCopy&) = delete;
  ContentCopy& operator=(const ContentCopy&) = delete;

  std::filesystem::path Folder() const { return _root / "content"; }
  // The name problems give the file: the folder as given to the loader, then the file.
  std::string Name(const std::string& file) const { return (Folder() / file).string(); }

  std::string Text(const std::string& file) const {
    std::ifstream in(Folder() / file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  nlohmann::json Json(const std::string& file) const { return nlohmann::json::parse(Text(file)); }
  void Write(const std::string& file, const std::string& text) const {
    std::ofstream(Folder() / file, std::ios::binary) << text;
  }
  void Edit(const std::string& file, const std::function<void(nlohmann::json&)>& change) const {
    nlohmann::json document = Json(file);
    change(document);
    Write(file, document.dump(2));
  }
  void Remove(const std::string& file) const { std::filesystem::remove(Folder() / file); }
  void Rename(const std::string& from, const std::string& to) const {
    std::filesystem::rename(Folder() / from, Folder() / to);
  }

 private:
  std::filesystem::path _root;
};
