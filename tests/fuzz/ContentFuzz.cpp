// Feeds content folders to the loader and its checks. An input is a bundle of files (see
// ContentBundle.h), written to a scratch folder of this process and loaded from there. The
// loader must either give the content and no problem, or at least one problem, each naming a
// file of the folder (or the folder itself) and a place in it that is a JSON pointer, a line
// and column, or nothing for the whole file; anything else (a crash, an exception, a hang, a
// huge allocation, a problem that names no file or an unreadable place) is a finding.
//
// The mutator is aware of the structure: it changes one file at a time, mostly one JSON value
// in it (see JsonMutation.h), sometimes its bytes, sometimes which files there are and how
// they are named, and leaves the rest of the folder sound so the checks across files run.

#include <unistd.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <random>
#include <set>
#include <string>
#include <string_view>

#include "game/content/ContentLoader.h"
#include "tests/fuzz/ContentBundle.h"
#include "tests/fuzz/JsonMutation.h"

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

namespace {

namespace fs = std::filesystem;

// The files a content folder is made of, as the loader names them in its problems; a file the
// loader learns to read goes here too, or its "missing" problem is taken for a finding.
constexpr std::array<std::string_view, 9> kContentFiles = {
    "levels.json", "squad.json",  "enemies.json", "obstacles.json", "services.json",
    "music.json",  "sounds.json", "look.json",    "stages"};

const fs::path& ScratchFolder() {
  static const fs::path folder = [] {
    std::error_code error;
    const fs::path base =
        fs::is_directory("/dev/shm", error) ? fs::path("/dev/shm") : fs::temp_directory_path();
    const fs::path path = base / ("knockline-content-fuzz-" + std::to_string(::getpid()));
    std::atexit([] { fs::remove_all(ScratchFolder()); });
    return path / "content";
  }();
  return folder;
}

[[noreturn]] void Finding(const std::string& what, const ContentProblem* problem = nullptr) {
  std::fprintf(stderr, "content fuzz finding: %s%s%s\n", what.c_str(), problem ? ": " : "",
               problem ? problem->Text().c_str() : "");
  std::abort();
}

bool IsLineAndColumn(std::string_view place) {
  const auto number = [&place] {
    const auto digits = std::find_if_not(place.begin(), place.end(), [](char c) {
      return std::isdigit(static_cast<unsigned char>(c)) != 0;
    });
    const bool some = digits != place.begin();
    place.remove_prefix(std::size_t(digits - place.begin()));
    return some;
  };
  const auto word = [&place](std::string_view text) {
    if (!place.starts_with(text)) return false;
    place.remove_prefix(text.size());
    return true;
  };
  return word("line ") && number() && word(", column ") && number() && place.empty();
}

bool IsJsonPointer(std::string_view place) {
  if (!place.starts_with('/')) return false;
  for (std::size_t i = 0; i < place.size(); ++i)
    if (place[i] == '~' && (i + 1 == place.size() || (place[i + 1] != '0' && place[i + 1] != '1')))
      return false;
  return true;
}

void CheckProblem(const ContentProblem& problem, const std::set<std::string>& known) {
  const std::string root = ScratchFolder().string();
  const bool named = problem.file == root || (problem.file.starts_with(root + "/") &&
                                              known.contains(problem.file.substr(root.size() + 1)));
  if (!named) Finding("the problem names no file of the folder", &problem);
  if (!problem.place.empty() && !IsLineAndColumn(problem.place) && !IsJsonPointer(problem.place))
    Finding("the problem's place is neither a JSON pointer nor a line and column", &problem);
  if (problem.reason.empty()) Finding("the problem says nothing", &problem);
  const std::string text = problem.Text();
  if (!text.starts_with(problem.file + ": ")) Finding("the text does not start with the file");
}

// The file's path and every folder on the way to it.
std::set<std::string> KnownNames(const ContentBundle& bundle) {
  std::set<std::string> known(kContentFiles.begin(), kContentFiles.end());
  for (const BundleFile& file : bundle)
    for (std::size_t slash = 0; slash != std::string::npos; slash = file.path.find('/', slash + 1))
      known.insert(slash == 0 ? file.path : file.path.substr(0, slash));
  return known;
}

// Stage file names a designer might type, right and wrong.
std::string StageName(std::minstd_rand& random) {
  static constexpr std::array<std::string_view, 14> kNames = {
      "00-first-steps.json", "01-again.json", "07-x.json",       "99-far.json",   "1000000-x.json",
      "999999-x.json",       "-x.json",       "01-.json",        "01--x.json",    "01-a.b.json",
      "01-x.JSON",           "01-x.txt",      ".01-hidden.json", "0000-zero.json"};
  return "stages/" + std::string(kNames[random() % kNames.size()]);
}

void ChangeFiles(ContentBundle& bundle, std::minstd_rand& random) {
  const std::size_t pick = random() % bundle.size();
  switch (random() % 5) {
    case 0:
      if (bundle.size() > 1) bundle.erase(bundle.begin() + std::ptrdiff_t(pick));
      return;
    case 1:
      bundle.push_back({StageName(random), bundle[pick].bytes});
      return;
    case 2:
      bundle[pick].path = StageName(random);
      return;
    case 3:  // a folder where a file should be
      bundle[pick].path += "/inside.json";
      return;
    default:
      bundle[pick].path = std::string(kContentFiles[random() % kContentFiles.size()]);
  }
}

// Byte mutations of one file; the others keep theirs.
void MutateBytes(std::string& bytes, std::size_t room) {
  const std::size_t size = bytes.size();
  bytes.resize(std::max(size, std::min(room, size * 2 + 64)));
  if (bytes.empty()) return;
  bytes.resize(LLVMFuzzerMutate(reinterpret_cast<std::uint8_t*>(bytes.data()), size, bytes.size()));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const ContentBundle bundle =
      ParseBundle(std::string_view(reinterpret_cast<const char*>(data), size));
  WriteBundle(bundle, ScratchFolder());
  const ContentLoadResult result = LoadContent(ScratchFolder());
  if (result && !result.Problems().empty()) Finding("content given together with problems");
  if (!result && result.Problems().empty()) Finding("content refused without a problem");
  const std::set<std::string> known = KnownNames(bundle);
  for (const ContentProblem& problem : result.Problems()) CheckProblem(problem, known);
  return 0;
}

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size,
                                               std::size_t maxSize, unsigned int seed) {
  std::minstd_rand random(seed);
  ContentBundle bundle = ParseBundle(std::string_view(reinterpret_cast<const char*>(data), size));
  BundleFile& file = bundle[random() % bundle.size()];
  const std::size_t room = maxSize - (size - file.bytes.size());  // for this file's bytes
  const unsigned choice = random() % 10;
  if (choice < 5) {
    if (!MutateJsonValue(file.bytes, room, random)) MutateBytes(file.bytes, room);
  } else if (choice < 8) {
    MutateBytes(file.bytes, room);
  } else if (choice < 9) {
    ChangeFiles(bundle, random);
  } else {
    return LLVMFuzzerMutate(data, size, maxSize);
  }
  const std::string mutated = SerializeBundle(bundle);
  if (mutated.size() > maxSize) return LLVMFuzzerMutate(data, size, maxSize);
  std::memcpy(data, mutated.data(), mutated.size());
  return mutated.size();
}
