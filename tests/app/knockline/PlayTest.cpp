#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/app/knockline/ProgramRun.h"
#include "tests/game/content/ContentCopy.h"
#include "tests/support/ScratchFolder.h"

namespace {

using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;

class PlayTest : public ::testing::Test {
 protected:
  ProgramRun Run(const std::string& arguments) const {
    return RunProgram(KNOCKLINE_PROGRAM, arguments, _scratch.Path());
  }
  std::string DataDir(const std::string& name) const { return _scratch.At(name).string(); }
  std::string SaveFile(const std::string& dataDir) const {
    return Slurp(std::filesystem::path(dataDir) / "Data" / "PlayerData.dat");
  }

  testsupport::ScratchFolder _scratch{"knockline-play"};
};

TEST_F(PlayTest, TheSameSeedGivesTheSameTraceAndSave) {
  std::string traces[2], saves[2];
  for (int i = 0; i < 2; ++i) {
    const std::string data = DataDir("data" + std::to_string(i));
    const std::string trace = _scratch.At("trace" + std::to_string(i)).string();
    const ProgramRun run = Run("--headless --seed 7 --frames 120 --data-dir " + Quoted(data) +
                               " --trace " + Quoted(trace));
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out, "played 120 frames, 2 game seconds\n");
    traces[i] = Slurp(trace);
    saves[i] = SaveFile(data);
  }
  EXPECT_THAT(traces[0], HasSubstr("{\"frame\":1,\"signal\":\"LevelGenerationCompleted\","
                                   "\"value\":{\"actual\":0,\"visual\":0,\"level\":\"first-"
                                   "steps\"}}\n"));
  EXPECT_EQ(traces[0], traces[1]);
  EXPECT_FALSE(saves[0].empty()) << "quitting saves the profile";
  EXPECT_EQ(saves[0], saves[1]);
}

// A bad file stops the run before the game starts: the data folder is not touched.
TEST_F(PlayTest, ABadFileIsNamedAndNothingIsWritten) {
  const std::string data = DataDir("data");
  const ProgramRun noTrace =
      Run("--frames 10 --data-dir " + Quoted(data) + " --trace /no/such/folder/trace.jsonl");
  EXPECT_EQ(noTrace.exitCode, 1);
  EXPECT_THAT(noTrace.err, HasSubstr("cannot write the trace file /no/such/folder/trace.jsonl"));

  ContentCopy broken{KNOCKLINE_CONTENT_DIR};
  broken.Write("levels.json", "[");
  const ProgramRun badContent = Run("--frames 10 --data-dir " + Quoted(data) + " --content " +
                                    Quoted(broken.Folder().string()));
  EXPECT_EQ(badContent.exitCode, 1);
  EXPECT_THAT(badContent.err, HasSubstr(broken.Name("levels.json") + ": line 1"));
  EXPECT_FALSE(std::filesystem::exists(data));
}

// A terminal's Ctrl-C or a service stop ends the run as closing the window does: saved.
TEST_F(PlayTest, AStopRequestEndsTheFrameAndSaves) {
  for (const char* signal : {"INT", "TERM"}) {
    const std::string data = DataDir(std::string("data-") + signal);
    const std::string command = Quoted(KNOCKLINE_PROGRAM) + " --headless --data-dir " +
                                Quoted(data) + " & pid=$!; sleep 0.5; kill -" + signal +
                                " $pid; wait $pid";
    const ProgramRun run = RunProgram("sh", "-c " + Quoted(command), _scratch.Path());
    EXPECT_EQ(run.exitCode, 0) << signal << ": " << run.err;
    EXPECT_THAT(run.out, HasSubstr("played ")) << signal;
    EXPECT_THAT(SaveFile(data), Not(IsEmpty())) << signal;
  }
}

}  // namespace
