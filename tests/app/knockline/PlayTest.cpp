#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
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

// A drag in the lobby, recorded while it is replayed from a hand-written file, then the
// recording replayed: the same input at the same frames, the same signals, the same end.
TEST_F(PlayTest, AReplayOfARecordingGivesTheSameRun) {
  std::ofstream(_scratch.At("input.jsonl"))
      << "{\"frame\":5,\"event\":\"down\",\"finger\":0,\"x\":540,\"y\":700}\n"
         "{\"frame\":6,\"event\":\"move\",\"finger\":0,\"x\":600.5,\"y\":700}\n"
         "{\"frame\":9,\"event\":\"up\",\"finger\":0,\"x\":600.5,\"y\":700}\n"
         "{\"frame\":9,\"event\":\"axis\",\"x\":0.25,\"y\":0}\n"
         "{\"frame\":40,\"event\":\"end\"}\n";
  const auto play = [&](const std::string& input, const std::string& name) {
    return Run("--replay " + Quoted(_scratch.At(input).string()) + " --record " +
               Quoted(_scratch.At(name + ".rec").string()) + " --trace " +
               Quoted(_scratch.At(name + ".trace").string()) + " --data-dir " +
               Quoted(DataDir(name)));
  };
  const ProgramRun first = play("input.jsonl", "first");
  ASSERT_EQ(first.exitCode, 0) << first.err;
  EXPECT_EQ(first.out, "played 40 frames, 0.666667 game seconds\n");
  const std::string recording = Slurp(_scratch.At("first.rec"));
  EXPECT_THAT(recording, HasSubstr("{\"frame\":6,\"event\":\"move\",\"finger\":0,\"x\":600.5,"
                                   "\"y\":700.0}\n"));
  EXPECT_THAT(recording, HasSubstr("{\"frame\":40,\"event\":\"end\"}\n"));

  const ProgramRun second = play("first.rec", "second");
  ASSERT_EQ(second.exitCode, 0) << second.err;
  EXPECT_EQ(Slurp(_scratch.At("second.rec")), recording);
  EXPECT_EQ(Slurp(_scratch.At("second.trace")), Slurp(_scratch.At("first.trace")));
  EXPECT_EQ(SaveFile(DataDir("second")), SaveFile(DataDir("first")));
}

struct BadRecording {
  const char* line;
  const char* problem;
};

class BadRecordingTest : public PlayTest, public ::testing::WithParamInterface<BadRecording> {};

TEST_P(BadRecordingTest, IsRefusedWithItsLineBeforeTheGameStarts) {
  std::ofstream(_scratch.At("input.jsonl"))
      << "{\"frame\":5,\"event\":\"down\",\"finger\":0,\"x\":1,\"y\":2}\n"
      << GetParam().line << "\n";
  const std::string data = DataDir("data");
  const ProgramRun run = Run("--replay " + Quoted(_scratch.At("input.jsonl").string()) +
                             " --data-dir " + Quoted(data));
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_EQ(run.err, "knockline: " + _scratch.At("input.jsonl").string() +
                         ": line 2: " + GetParam().problem + "\n");
  EXPECT_FALSE(std::filesystem::exists(data));
}

INSTANTIATE_TEST_SUITE_P(
    Lines, BadRecordingTest,
    ::testing::Values(
        BadRecording{"{\"frame\":6,", "not a JSON line"}, BadRecording{"[6]", "expected an object"},
        BadRecording{"{\"frame\":4,\"event\":\"up\",\"finger\":0,\"x\":1,\"y\":2}",
                     "frame 4 comes after frame 5"},
        BadRecording{"{\"frame\":6,\"event\":\"tap\",\"finger\":0,\"x\":1,\"y\":2}",
                     "\"event\" must be \"down\", \"move\", \"up\", \"axis\" or \"end\""},
        BadRecording{"{\"frame\":6,\"event\":\"up\",\"finger\":10,\"x\":1,\"y\":2}",
                     "\"finger\" must be a whole number from 0 to 9"},
        BadRecording{"{\"frame\":6,\"event\":\"up\",\"finger\":0,\"x\":1}",
                     "\"y\" must be a number"},
        BadRecording{"{\"frame\":6,\"event\":\"up\",\"finger\":0,\"x\":1,\"y\":2,\"z\":3}",
                     "unknown key \"z\""}));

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
    // timeout passes the signal on, and ends a run that would not stop.
    const std::string command = "timeout -k 5 60 " + Quoted(KNOCKLINE_PROGRAM) +
                                " --headless --data-dir " + Quoted(data) +
                                " & pid=$!; sleep 0.5; kill -" + signal + " $pid; wait $pid";
    const ProgramRun run = RunProgram("sh", "-c " + Quoted(command), _scratch.Path());
    EXPECT_EQ(run.exitCode, 0) << signal << ": " << run.err;
    EXPECT_THAT(run.out, HasSubstr("played ")) << signal;
    EXPECT_THAT(SaveFile(data), Not(IsEmpty())) << signal;
  }
}

}  // namespace
