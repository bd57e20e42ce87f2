#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

// A content folder as one fuzz input: its files one after the other, each written as its path
// in the folder, a newline and its bytes, files separated by a NUL byte (which no content
// file holds):  levels.json\n{...}\0stages/00-first-steps.json\n{...}
// Any input reads as a bundle, so the fuzzer's byte mutations stay meaningful: they change a
// file, rename one, split one in two.
struct BundleFile {
  std::string path;  // "stages/03-the-bridge.json"
  std::string bytes;
};
using ContentBundle = std::vector<BundleFile>;

ContentBundle ParseBundle(std::string_view input);
std::string SerializeBundle(const ContentBundle& bundle);

// Whether the path stays inside the folder: up to three parts of letters, digits, ".", "-"
// and "_", none of them "." or "..".
bool IsInsideFolder(std::string_view path);

// Makes `folder` hold exactly the bundle's files that stay inside it. A file that cannot be
// written where another file stands (a file "stages" and a file "stages/00-a.json") is left
// out, as a designer could not have both either.
void WriteBundle(const ContentBundle& bundle, const std::filesystem::path& folder);

// The files of a folder, recursively, in path order.
ContentBundle ReadBundle(const std::filesystem::path& folder);
