#include "app/replay/ContentFingerprint.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string_view>
#include <vector>

namespace fs = std::filesystem;

namespace {

class Fnv1a {
 public:
  void Add(std::string_view bytes) {
    for (const char c : bytes) {
      _hash ^= static_cast<unsigned char>(c);
      _hash *= 0x100000001b3ULL;
    }
  }
  void AddSize(std::uintmax_t size) {
    std::array<char, 8> bytes{};
    for (char& byte : bytes) {
      byte = static_cast<char>(size & 0xff);
      size >>= 8;
    }
    Add({bytes.data(), bytes.size()});
  }
  std::uint64_t Value() const { return _hash; }

 private:
  std::uint64_t _hash = 0xcbf29ce484222325ULL;
};

// The regular files of `folder` (not below it), only its JSON files when `jsonOnly`, as
// names relative to the content folder: `prefix` and the file's name.
void List(const fs::path& folder, const std::string& prefix, bool jsonOnly,
          std::vector<std::string>& names) {
  std::error_code error;  // a folder that cannot be listed adds nothing; loading says why
  for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
    const std::string leaf = entry.path().filename().string();
    std::error_code ignored;
    if (leaf.starts_with(".") || !entry.is_regular_file(ignored)) continue;
    if (!jsonOnly || leaf.ends_with(".json")) names.push_back(prefix + leaf);
  }
}

}  // namespace

std::string ContentFingerprint(const fs::path& folder) {
  std::vector<std::string> names;
  List(folder, "", true, names);
  List(folder / "stages", "stages/", false, names);
  std::sort(names.begin(), names.end());
  Fnv1a hash;
  for (const std::string& name : names) {
    std::ifstream in(folder / name, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    hash.Add(name);
    hash.Add({"", 1});
    hash.AddSize(bytes.size());
    hash.Add(bytes);
  }
  char text[17];
  std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash.Value()));
  return text;
}
