#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string_view>
#include <vector>

// File operations behind the save: capped whole-file reads, atomic replacement, and keeping
// an old or unreadable file's bytes. The files are the game's own and must be regular files:
// no symbolic link at the save's path, its temporary or a kept name is followed (the folder
// above them may be reached through links), and a link, a folder, a device or a pipe where
// one of them goes is refused with engine::FileRefused before anything is read, written or
// moved there. Other failures throw std::system_error, or std::runtime_error for a file too
// large to be a save, with a message naming the path.
class SaveFile {
 public:
  // A save is a few hundred bytes; anything this large is not one, whatever it holds.
  static constexpr std::size_t kReadLimit = 4 * 1024 * 1024;

  // The steps of WriteAtomically that can fail, in the order it takes them (keeping the old
  // file only with `keepOldAs`). The folder's sync after the rename is not one: it is done
  // where the system allows and fails nothing, the new file being in place by then.
  enum class Step { Create, Write, Sync, Close, KeepOld, Rename };

  // For tests: while one lives, the system refuses `step` of every save with `error`, so each
  // step's clean-up can be shown without a broken disk. One at a time, on one thread.
  class Fault {
   public:
    Fault(Step step, int error);
    ~Fault();
    Fault(const Fault&) = delete;
    Fault& operator=(const Fault&) = delete;
  };

  // Refuses a file over kReadLimit before reading it (or once that many bytes have come, for
  // one that grows while it is read).
  static std::vector<std::uint8_t> ReadAll(const std::filesystem::path& path);

  // Writes `bytes` to "<file>.tmp" in the file's folder and syncs it to disk; only then, with
  // `keepOldAs` given, keeps an existing file under the first free name of
  // "<file><keepOldAs>", "<file><keepOldAs>.2", ..., and renames the new file into place. An
  // interrupted save leaves the old file or the new one at the path, never a mix (a kept old
  // file is hard-linked; only where the filesystem has no hard links is it moved, and then a
  // kill before the rename leaves it under the kept name alone). A failed save leaves every
  // file as it was. The replacement takes over the old file's mode, and its owner where the
  // process may give it. A regular file left at the temporary name goes first; anything else
  // there is refused. The folder must exist. Returns the name the old file was kept under,
  // empty when none was kept.
  static std::filesystem::path WriteAtomically(const std::filesystem::path& path,
                                               std::span<const std::uint8_t> bytes,
                                               std::string_view keepOldAs = {});

  // Moves the file aside to the first free name of "<path><suffix>", "<path><suffix>.2", ...
  // and returns that name, so that a later save cannot overwrite bytes nobody could read.
  static std::filesystem::path KeepAside(const std::filesystem::path& path,
                                         std::string_view suffix = ".unreadable");

  // Deletes the temporary file an interrupted WriteAtomically may have left; it never holds
  // the save, so nothing should mistake it for one. Returns whether there was one; something
  // other than a regular file there is refused and left alone.
  static bool RemoveLeftoverTemporary(const std::filesystem::path& path);
};
