#pragma once

#include <cstddef>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

namespace engine {

// Why a file could not be read whole: what() is "FILE: reason", and the reason alone
// ("not a regular file (a FIFO)") is there for callers that place it in a form of their own.
class CappedFileError : public std::runtime_error {
 public:
  CappedFileError(const std::filesystem::path& file, std::string reason)
      : std::runtime_error(file.string() + ": " + reason), _reason(std::move(reason)) {}

  const std::string& Reason() const { return _reason; }

 private:
  std::string _reason;
};

// Reads a whole file that the program was given to read (content, a script, a recording).
// Links are followed, but what they lead to must be a regular file of at most `cap` bytes:
// a FIFO, a device or a folder is refused without waiting on it, and a file over the cap
// before anything of it is read, so no input can hang the program or fill its memory.
// `holder` names what the file is for the refusal of a big one: "17 MiB is more than
// <holder> may hold (16 MiB)". Throws CappedFileError.
std::string ReadCappedFile(const std::filesystem::path& file, std::size_t cap,
                           std::string_view holder);

// A size as the refusals give it: "512 bytes", "3 KiB", "16 MiB", "16.1 MiB" (tenths rounded
// up, so a size over a cap never reads as the cap).
std::string FormatFileSize(std::size_t bytes);

}  // namespace engine
