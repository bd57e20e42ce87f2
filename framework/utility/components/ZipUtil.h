#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A placeholder kept for content that names it: the game ships no archive support, so these
// do nothing and ZipDirectoryContents returns nullopt.
class ZipUtil {
 public:
  ZipUtil() = delete;

  static void Unzip(std::string_view zipFilePath, std::string_view location);
  static void Zip(std::string_view zipFileName, const std::vector<std::string>& files);
  static std::optional<std::string> ZipDirectoryContents(std::string_view zipFileName,
                                                         std::string_view directoryPath);
};
