// Writes the content fuzzer's seed inputs from a content folder: the whole folder as one
// bundle, a small folder of its first stages (quicker to load, so more inputs a second go
// through the checks across files), and each file alone (the others then missing). Files are
// written compact, as the fuzzer gets through small inputs faster; only the .json files are
// taken, as the loader reads no others.
//   content_fuzz_seeds CONTENT_FOLDER CORPUS_FOLDER

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "tests/fuzz/ContentBundle.h"

namespace {

// Stages the small folder keeps; the catalogue is cut to match.
constexpr std::size_t kSmallFolderStages = 3;

void WriteSeed(const std::filesystem::path& file, const ContentBundle& bundle) {
  const std::string bytes = SerializeBundle(bundle);
  std::ofstream(file, std::ios::binary | std::ios::trunc)
      .write(bytes.data(), std::streamsize(bytes.size()));
}

ContentBundle SmallFolder(const ContentBundle& content) {
  ContentBundle small;
  std::size_t stages = 0;
  for (const BundleFile& file : content) {
    if (file.path.starts_with("stages/") && ++stages > kSmallFolderStages) continue;
    small.push_back(file);
    if (file.path != "levels.json") continue;
    nlohmann::json catalogue = nlohmann::json::parse(file.bytes);
    auto& levels = catalogue["levels"];
    levels.erase(levels.begin() + std::ptrdiff_t(std::min(levels.size(), kSmallFolderStages)),
                 levels.end());
    small.back().bytes = catalogue.dump();
  }
  return small;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: content_fuzz_seeds CONTENT_FOLDER CORPUS_FOLDER\n");
    return 2;
  }
  const std::filesystem::path corpus = argv[2];
  ContentBundle content = ReadBundle(argv[1]);
  std::erase_if(content, [](const BundleFile& file) { return !file.path.ends_with(".json"); });
  if (content.empty()) {
    std::fprintf(stderr, "content_fuzz_seeds: %s holds no .json files\n", argv[1]);
    return 1;
  }
  for (BundleFile& file : content) file.bytes = nlohmann::json::parse(file.bytes).dump();
  std::filesystem::create_directories(corpus);
  WriteSeed(corpus / "seed-whole-folder", content);
  WriteSeed(corpus / "seed-small-folder", SmallFolder(content));
  for (const BundleFile& file : content) {
    std::string name = file.path;
    for (char& c : name)
      if (c == '/') c = '-';
    WriteSeed(corpus / ("seed-only-" + name), {file});
  }
  return 0;
}
