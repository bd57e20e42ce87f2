#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <functional>
#include <string>

#include "engine/core/CappedFile.h"
#include "tests/support/ScratchFolder.h"

namespace {

namespace fs = std::filesystem;
using engine::CappedFileError;
using engine::ReadCappedFile;

constexpr std::size_t kCap = 10;

class CappedFileTest : public ::testing::Test {
 protected:
  // The reason the reader gives for the path, or "read: TEXT" when it reads it.
  static std::string Outcome(const fs::path& path) {
    try {
      return "read: " + ReadCappedFile(path, kCap, "a test file");
    } catch (const CappedFileError& e) {
      EXPECT_EQ(std::string(e.what()), path.string() + ": " + e.Reason());
      return e.Reason();
    }
  }

  testsupport::ScratchFolder _scratch{"knockline-capped-file"};
};

// Each case makes the thing at "it" and says what reading it gives.
struct ReadCase {
  const char* name;
  std::function<void(const testsupport::ScratchFolder&)> make;
  std::string outcome;
};
void PrintTo(const ReadCase& c, std::ostream* out) { *out << c.name; }

void WriteText(const testsupport::ScratchFolder& s, const std::string& name, const char* text) {
  s.Write(name, {text, text + std::strlen(text)});
}

class CappedFileReadTest : public CappedFileTest, public ::testing::WithParamInterface<ReadCase> {};

// A FIFO with no writer, or a device that never ends, once hung the reading for ever or filled
// the memory; they must be refused at once, by what they are.
TEST_P(CappedFileReadTest, ReadsARegularFileUpToTheCapAndRefusesAnythingElse) {
  GetParam().make(_scratch);
  EXPECT_EQ(Outcome(_scratch.At("it")), GetParam().outcome);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CappedFileReadTest,
    ::testing::Values(
        ReadCase{"Empty", [](const auto& s) { WriteText(s, "it", ""); }, "read: "},
        ReadCase{"JustTheCap", [](const auto& s) { WriteText(s, "it", "0123456789"); },
                 "read: 0123456789"},
        ReadCase{"OneByteOverTheCap", [](const auto& s) { WriteText(s, "it", "0123456789A"); },
                 "11 bytes is more than a test file may hold (10 bytes)"},
        ReadCase{"LinkToARegularFile",
                 [](const auto& s) {
                   WriteText(s, "target", "linked");
                   fs::create_symlink(s.At("target"), s.At("it"));
                 },
                 "read: linked"},
        ReadCase{"Missing", [](const auto&) {}, "the file is missing"},
        ReadCase{"Folder", [](const auto& s) { fs::create_directory(s.At("it")); },
                 "this is a folder, not a file"},
        ReadCase{"Fifo", [](const auto& s) { ASSERT_EQ(::mkfifo(s.At("it").c_str(), 0600), 0); },
                 "not a regular file (a FIFO)"},
        ReadCase{"LinkToAnEndlessDevice",
                 [](const auto& s) { fs::create_symlink("/dev/zero", s.At("it")); },
                 "not a regular file (a character device)"},
        ReadCase{"Socket",
                 [](const auto& s) {
                   const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
                   sockaddr_un address{};
                   address.sun_family = AF_UNIX;
                   std::strncpy(address.sun_path, s.At("it").c_str(), sizeof address.sun_path - 1);
                   ASSERT_EQ(
                       ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
                   ::close(fd);
                 },
                 "not a regular file (a socket)"}),
    [](const auto& param) { return std::string(param.param.name); });

// A file over the cap is refused by its size, before any of it is read (sparse, it takes no
// room on the disk).
TEST_F(CappedFileTest, AHugeFileIsRefusedByItsSize) {
  WriteText(_scratch, "huge", "");
  fs::resize_file(_scratch.At("huge"), std::uintmax_t{17} << 20);
  try {
    ReadCappedFile(_scratch.At("huge"), std::size_t{16} << 20, "a content file");
    FAIL() << "a file over the cap must be refused";
  } catch (const CappedFileError& e) {
    EXPECT_EQ(e.Reason(), "17 MiB is more than a content file may hold (16 MiB)");
  }
}

TEST(FileSizeTest, SizesReadInTheirUnitAndOverACapNeverReadAsTheCap) {
  const std::pair<std::size_t, const char*> cases[] = {
      {0, "0 bytes"},
      {1, "1 byte"},
      {1023, "1023 bytes"},
      {1024, "1 KiB"},
      {1536, "1.5 KiB"},
      {std::size_t{16} << 20, "16 MiB"},
      {(std::size_t{16} << 20) + 1, "16.1 MiB"},
      {std::size_t{17} << 20, "17 MiB"},
      {~std::size_t{0}, sizeof(std::size_t) == 8 ? "17592186044416 MiB" : "4096 MiB"}};
  for (const auto& [bytes, text] : cases) EXPECT_EQ(engine::FormatFileSize(bytes), text) << bytes;
}

}  // namespace
