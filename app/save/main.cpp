// knockline-save: shows, creates and edits a player's save file for support and QA, with the
// game's own encoder and decoder. Exit codes: 0 done, 1 the file could not be read, decoded
// or written, or a knockline plays on its data folder, 2 wrong arguments.

#include <CLI/CLI.hpp>
#include <filesystem>
#include <iostream>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "app/save/FieldAssignment.h"
#include "app/save/PlayerDataJson.h"
#include "engine/core/Application.h"
#include "engine/core/OwnFolder.h"
#include "game/profile/DataFolderLock.h"
#include "game/profile/DataFolderLockError.h"
#include "game/profile/PlayerData.h"
#include "game/profile/PlayerProfile.h"
#include "game/profile/SaveFile.h"

namespace {

constexpr int kFailed = 1;
constexpr int kUsage = 2;
constexpr const char* kSeeHelp = "Run with --help for every command and flag.";

// Wrong arguments found after parsing, reported like the parser's own.
class UsageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

std::filesystem::path ResolvePath(const std::string& file, const std::string& dataDir) {
  if (!file.empty()) return file;
  if (!dataDir.empty()) engine::Application::SetPersistentDataPath(dataDir);
  return PlayerProfile::FullPath();
}

// A mistyped folder would otherwise get a new save that nobody looks at: a folder named on the
// command line must be there unless --create asks for it. The Data folder inside a data folder,
// and the game's own data folder, are made as the game makes them.
void RequireNamedFolder(const std::string& file, const std::string& dataDir) {
  std::error_code ignored;  // a folder that cannot be looked at is as good as missing here
  if (!file.empty()) {
    const std::filesystem::path folder = std::filesystem::path(file).parent_path();
    if (!folder.empty() && !std::filesystem::is_directory(folder, ignored))
      throw UsageError(file + ": there is no folder " + folder.string() +
                       "; give --create to make it");
  } else if (!dataDir.empty() && !std::filesystem::is_directory(dataDir, ignored)) {
    throw UsageError("--data-dir " + dataDir + ": no such folder; give --create to make it");
  }
}

// The parser reports a word that is no subcommand only as a missing subcommand; name it.
std::string ParseFailure(CLI::App& app, const CLI::ParseError& error) {
  if (!app.get_subcommands().empty() || app.remaining().empty()) return error.what();
  const std::string word = app.remaining().front();
  if (word.starts_with('-')) return "unknown option \"" + word + "\"";
  std::string names;
  for (const CLI::App* sub : app.get_subcommands([](const CLI::App*) { return true; }))
    names += (names.empty() ? "" : ", ") + sub->get_name();
  return "unknown subcommand \"" + word + "\"; the subcommands are " + names;
}

std::optional<PlayerData> ReadRecord(const std::filesystem::path& path) {
  return PlayerData::Deserialize(SaveFile::ReadAll(path));
}

// The data folder of a save that lies where the game keeps it, "<data folder>/Data/<file>":
// the folder a playing knockline locks.
std::optional<std::filesystem::path> DataFolderOf(const std::filesystem::path& path) {
  const std::filesystem::path folder = path.parent_path();
  if (folder.filename() != PlayerProfile::DirName) return std::nullopt;
  return folder.has_parent_path() ? folder.parent_path() : std::filesystem::path(".");
}

// Returns the name an old file was kept under when `keepOldAs` asks for it, else empty. The
// game's Data folder must be a real folder, as the game has it; another folder may be a link.
std::filesystem::path WriteRecord(const std::filesystem::path& path, const PlayerData& record,
                                  std::string_view keepOldAs = {}) {
  if (DataFolderOf(path))
    engine::OwnFolder::Make(path.parent_path());
  else if (path.has_parent_path())
    engine::OwnFolder::MakeReachable(path.parent_path());
  return SaveFile::WriteAtomically(path, PlayerData::Serialize(record), keepOldAs);
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{"Shows, creates and edits a Knockline player save file (PlayerData.dat).",
               "knockline-save"};
  app.require_subcommand(1);
  app.fallthrough();
  std::string dataDir;
  app.add_option("--data-dir", dataDir,
                 "Data folder to use instead of the game's; the file is <DIR>/Data/PlayerData.dat");
  bool createFolder = false;
  app.add_flag("--create", createFolder,
               "Let set and new make a missing --data-dir or folder of FILE (without it they "
               "refuse one, so that a mistyped folder gets no save)");

  std::string file;
  const std::string fileHelp = "Save file; the game's own when left out";

  CLI::App* dump = app.add_subcommand("dump", "Print the record as JSON");
  dump->add_option("FILE", file, fileHelp);

  CLI::App* create = app.add_subcommand(
      "new",
      "Write a new record (once it is written, a file already there is kept beside it as "
      "FILE.bak)");
  create->add_option("FILE", file, fileHelp);

  std::vector<std::string> words;
  CLI::App* set = app.add_subcommand(
      "set",
      "Change fields, e.g. SoftCurrency=500 Bodies=3,2,2 RateUsData.RateUsLevels=0 "
      "(a missing file or one holding no record starts from a new record)");
  set->add_option("ARGS", words, "[FILE] Field=value ...")->required();

  try {
    app.parse(argc, argv);
    if (set->parsed()) {
      if (!words.empty() && !FieldAssignment::LooksLikeAssignment(words.front())) {
        file = words.front();
        words.erase(words.begin());
      }
      if (words.empty()) throw UsageError("set needs at least one Field=value");
      PlayerData scratch;  // refuse a bad value before the file is touched
      for (const std::string& assignment : words) {
        try {
          FieldAssignment::Apply(scratch, assignment);
        } catch (const std::invalid_argument& e) {
          throw UsageError(e.what());
        }
      }
    }
    if (!createFolder && !dump->parsed()) RequireNamedFolder(file, dataDir);
  } catch (const CLI::ParseError& e) {
    if (e.get_exit_code() == static_cast<int>(CLI::ExitCodes::Success)) return app.exit(e);
    std::cerr << "knockline-save: " << ParseFailure(app, e) << "\n" << kSeeHelp << "\n";
    return kUsage;
  } catch (const UsageError& e) {
    std::cerr << "knockline-save: " << e.what() << "\n" << kSeeHelp << "\n";
    return kUsage;
  }

  const std::filesystem::path path = ResolvePath(file, dataDir);
  try {
    // Reading needs no lock; a write while the game plays would be overwritten by its next
    // save, or overwrite its progress.
    std::optional<DataFolderLock> lock;
    if (const std::optional<std::filesystem::path> folder = DataFolderOf(path);
        folder && !dump->parsed())
      lock.emplace(*folder);
    if (dump->parsed()) {
      std::cout << PlayerDataJson(ReadRecord(path)).dump(2) << '\n';
    } else if (create->parsed()) {
      const std::filesystem::path kept = WriteRecord(path, PlayerData(), ".bak");
      if (!kept.empty())
        std::cerr << "knockline-save: kept the old file as " << kept.string() << '\n';
    } else {
      PlayerData record;
      if (std::filesystem::exists(path)) record = ReadRecord(path).value_or(PlayerData());
      for (const std::string& assignment : words) FieldAssignment::Apply(record, assignment);
      WriteRecord(path, record);
    }
  } catch (const DataFolderLockError& e) {
    std::cerr << "knockline-save: " << e.what() << '\n';
    return kFailed;
  } catch (const std::exception& e) {
    std::cerr << "knockline-save: " << path.string() << ": " << e.what() << '\n';
    return kFailed;
  }
  return 0;
}
