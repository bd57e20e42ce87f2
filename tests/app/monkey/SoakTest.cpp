#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "tests/support/ScratchFolder.h"
#include "tests/support/game/ProgramRun.h"

namespace {

using ::testing::HasSubstr;

constexpr int kLevels = 1000;
constexpr int kSampleEvery = 100;

// The resident memory of a running process, in KiB, from /proc (0 when it cannot be read).
long ResidentKiB(pid_t pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  for (std::string line; std::getline(status, line);)
    if (line.rfind("VmRSS:", 0) == 0) return std::strtol(line.c_str() + 6, nullptr, 10);
  return 0;
}

// A thousand bot-played levels in one process. In the sanitizer build any report (a memory
// error, undefined behaviour, a leak at exit) ends the program with a failure status. The
// program's memory is sampled as its level lines come, every hundred levels: after the first
// samples, while pools and caches fill, it stays flat.
TEST(SoakTest, AThousandLevelsInOneProcessKeepMemoryFlat) {
  testsupport::ScratchFolder scratch{"knockline-soak"};
  const std::string errors = scratch.At("stderr").string();
  int pipeEnds[2];
  ASSERT_EQ(::pipe(pipeEnds), 0);
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    ::dup2(pipeEnds[1], STDOUT_FILENO);
    ::close(pipeEnds[0]);
    ::close(pipeEnds[1]);
    if (std::freopen(errors.c_str(), "w", stderr) == nullptr) ::_exit(126);
    // Leak checking at exit, whatever the caller's options (it is on by default on Linux).
    const char* options = std::getenv("ASAN_OPTIONS");
    const std::string withLeaks = std::string(options ? options : "") + ":detect_leaks=1";
    ::setenv("ASAN_OPTIONS", withLeaks.c_str(), 1);
    const std::string data = scratch.At("data").string();
    const std::string levels = std::to_string(kLevels);
    ::execl(KNOCKLINE_PROGRAM, KNOCKLINE_PROGRAM, "--headless", "--autoplay", levels.c_str(),
            "--seed", "7", "--data-dir", data.c_str(), static_cast<char*>(nullptr));
    ::_exit(127);
  }
  ::close(pipeEnds[1]);

  FILE* out = ::fdopen(pipeEnds[0], "r");
  ASSERT_NE(out, nullptr);
  int levelLines = 0;
  std::string summary;
  std::vector<long> samples;
  char buffer[1024];
  while (std::fgets(buffer, sizeof buffer, out)) {
    const std::string line = buffer;
    if (line.rfind("level ", 0) == 0 && ++levelLines % kSampleEvery == 0)
      samples.push_back(ResidentKiB(child));
    if (line.rfind("autoplay: ", 0) == 0) summary = line;
  }
  std::fclose(out);
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);

  std::string figures = "rss KiB every " + std::to_string(kSampleEvery) + " levels:";
  for (const long kib : samples) figures += " " + std::to_string(kib);
  std::cout << figures << "\n" << summary;
  ::testing::Test::RecordProperty("rss_kib", figures);

  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status << "\n"
                                                             << Slurp(errors);
  EXPECT_EQ(levelLines, kLevels);
  EXPECT_THAT(summary, HasSubstr("autoplay: " + std::to_string(kLevels) + " levels"));
  ASSERT_EQ(samples.size(), static_cast<std::size_t>(kLevels / kSampleEvery));
  // Flat: from the second sample on, within a tenth of it (and a little slack for the
  // allocator's own bookkeeping).
  const long settled = samples[1];
  for (std::size_t i = 2; i < samples.size(); ++i)
    EXPECT_LE(samples[i], settled + settled / 10 + 4096) << figures;
}

}  // namespace
