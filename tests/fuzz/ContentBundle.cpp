/*
 * Converts between a folder of files and the single text a fuzzer works on. Parsing accepts any
 * bytes and leaves judging the paths to WriteBundle, which skips the ones IsInsideFolder refuses.
 * Serializing a parsed bundle gives a text that parses to the same files.
 */
#include "tests/fuzz/ContentBundle.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <iterator>
#include <system_error>

namespace fs = std::filesystem;

ContentBundle ParseBundle(std::string_view input) {
  ContentBundle bundle;
  while (true) {
    // Clamping find's npos to the size makes the end of the input act like a separator. Empty
    // input thus still gives one file with empty path and bytes, so the result is never empty.
    const std::size_t end = std::min(input.find('\0'), input.size());
    const std::string_view file = input.substr(0, end);
    const std::size_t newline = std::min(file.find('\n'), file.size());
    // Without a newline the whole piece is the path and the bytes are empty; the second clamp is
    // needed because substr throws for a start beyond the end.
    bundle.push_back({std::string(file.substr(0, newline)),
                      std::string(file.substr(std::min(newline + 1, file.size())))});
    if (end == input.size()) return bundle;
    input.remove_prefix(end + 1);
  }
}

std::string SerializeBundle(const ContentBundle& bundle) {
  std::string text;
  for (const BundleFile& file : bundle) {
    // Comparing addresses finds the first file, so separators stand only between files; a trailing
    // one would parse as an extra empty file.
    if (&file != &bundle.front()) text += '\0';
    text += file.path + '\n' + file.bytes;
  }
  return text;
}

bool IsInsideFolder(std::string_view path) {
  int parts = 0;
  while (true) {
    const std::size_t slash = std::min(path.find('/'), path.size());
    const std::string_view part = path.substr(0, slash);
    const bool plain = std::all_of(part.begin(), part.end(), [](char c) {
      return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '.' || c == '-' || c == '_';
    });
    // An empty part turns away "/a", "a//b" and "a/". The count comes last, so "a/b/c" passes and
    // "a/b/c/d" fails at its fourth part.
    if (part.empty() || part == "." || part == ".." || part.size() > 64 || !plain || ++parts > 3)
      return false;
    if (slash == path.size()) return true;
    path.remove_prefix(slash + 1);
  }
}

void WriteBundle(const ContentBundle& bundle, const fs::path& folder) {
  // Files of an earlier bundle would otherwise remain and be taken for part of this one.
  fs::remove_all(folder);
  fs::create_directories(folder);
  for (const BundleFile& file : bundle) {
    // This has to come before the join below, since joining an absolute path would drop the folder
    // altogether.
    if (!IsInsideFolder(file.path)) continue;
    const fs::path path = folder / file.path;
    std::error_code error;
    fs::create_directories(path.parent_path(), error);
    // Of two clashing files the earlier one stays. For two files with the same path, the later one
    // overwrites the earlier.
    if (error || fs::is_directory(path, error)) continue;
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(file.bytes.data(), std::streamsize(file.bytes.size()));
  }
}

ContentBundle ReadBundle(const fs::path& folder) {
  ContentBundle bundle;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
    if (!entry.is_regular_file()) continue;
    std::ifstream in(entry.path(), std::ios::binary);
    bundle.push_back({entry.path().lexically_relative(folder).generic_string(),
                      {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()}});
  }
  // Directory iteration has no fixed order, so sorting makes the same folder give the same bundle
  // each time.
  std::sort(bundle.begin(), bundle.end(),
            [](const BundleFile& a, const BundleFile& b) { return a.path < b.path; });
  return bundle;
}
