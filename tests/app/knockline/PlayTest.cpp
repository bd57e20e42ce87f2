/*
 * Starts the built knockline program as a separate process, again and again, and judges it from
 * outside: by exit code, by what it prints and by the files it leaves. A test writes its input (a
 * script, a recording, a changed content folder) into the fixture's scratch folder, builds an
 * argument string with quoted paths, runs the program and compares the trace, recording, save or
 * error text. Determinism is tested by running twice into separate data folders and comparing the
 * results as whole strings. Refusals are tested by the exact message and, in many cases, by a data
 * folder that must still not exist afterwards. The value-parameterized suites feed one bad line or
 * one bad file per case through the same steps.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <functional>
#include <string>
#include <tuple>

#include "game/profile/DataFolderLock.h"
#include "tests/game/content/ContentCopy.h"
#include "tests/support/ScratchFolder.h"
#include "tests/support/game/ProgramRun.h"

namespace {

using ::testing::ContainsRegex;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;
using ::testing::StartsWith;

// GoogleTest builds a new fixture object for each test, so tests share no ScratchFolder object;
// within one test every Run works with the same one.
class PlayTest : public ::testing::Test {
 protected:
  // The arguments travel as one string, not as a list, so a caller has to put each path through
  // Quoted before joining it in.
  ProgramRun Run(const std::string& arguments) const {
    return RunProgram(KNOCKLINE_PROGRAM, arguments, _scratch.Path());
  }
  // Only names a path. Several tests expect that folder to be missing after a refused run, so
  // creating it here would break them.
  std::string DataDir(const std::string& name) const { return _scratch.At(name).string(); }
  // Returns the save's raw bytes for comparison. Two empty results are equal too, so where an
  // equality must prove that something was saved, check for emptiness as well.
  std::string SaveFile(const std::string& dataDir) const {
    return Slurp(std::filesystem::path(dataDir) / "Data" / "PlayerData.dat");
  }

  testsupport::ScratchFolder _scratch{"knockline-play"};
};

TEST_F(PlayTest, TheSameSeedGivesTheSameTraceAndSave) {
  std::string traces[2], saves[2];
  for (int i = 0; i < 2; ++i) {
    // Each run gets its own data folder: on a shared one the second run would start from the first
    // one's save and could not be expected to match.
    const std::string data = DataDir("data" + std::to_string(i));
    const std::string trace = _scratch.At("trace" + std::to_string(i)).string();
    const ProgramRun run = Run("--headless --seed 7 --frames 120 --data-dir " + Quoted(data) +
                               " --trace " + Quoted(trace));
    ASSERT_EQ(run.exitCode, 0) << run.err;
    // A game second is 60 frames here: 120 / 60 = 2. The other "played" lines in these tests
    // follow the same rate.
    EXPECT_EQ(run.out, "played 120 frames, 2 game seconds\n");
    traces[i] = Slurp(trace);
    saves[i] = SaveFile(data);
  }
  // Pins down one known record, so that the equality below cannot pass on two empty or meaningless
  // traces.
  EXPECT_THAT(traces[0], HasSubstr("{\"frame\":1,\"signal\":\"LevelGenerationCompleted\","
                                   "\"value\":{\"actual\":0,\"visual\":0,\"level\":\"first-"
                                   "steps\"}}\n"));
  EXPECT_EQ(traces[0], traces[1]);
  // Has to stand beside the comparison of the saves, which two missing saves could also satisfy.
  EXPECT_FALSE(saves[0].empty()) << "quitting saves the profile";
  EXPECT_EQ(saves[0], saves[1]);
}

// The bot plays through real input, so two runs with one seed are the same run, byte for
// byte; a line per level, then the summary.
TEST_F(PlayTest, TheBotPlaysLevelsAndTwoRunsOfOneSeedAreTheSame) {
  std::string traces[2], saves[2], lines[2];
  for (int i = 0; i < 2; ++i) {
    const std::string data = DataDir("bot" + std::to_string(i));
    const std::string trace = _scratch.At("bot" + std::to_string(i) + ".trace").string();
    const ProgramRun run = Run("--headless --autoplay 5 --seed 7 --data-dir " + Quoted(data) +
                               " --trace " + Quoted(trace));
    ASSERT_EQ(run.exitCode, 0) << run.err;
    traces[i] = Slurp(trace);
    saves[i] = SaveFile(data);
    // Cuts off the summary, whose wall-clock figures differ from run to run, and leaves the level
    // lines, which must be equal. Without a summary rfind gives npos and the whole output stays;
    // the pattern check that follows then fails.
    lines[i] = run.out.substr(0, run.out.rfind("autoplay:"));
    // Only the shape of the timing figures is checked, not their values. The "\n$" at the end
    // requires the summary to be the last thing printed.
    EXPECT_THAT(run.out, ContainsRegex("autoplay: 5 levels, [0-9.]+ game seconds, [0-9.]+ wall "
                                       "seconds, [0-9]+ game seconds per wall second\n$"));
  }
  EXPECT_THAT(lines[0], StartsWith("level 1 first-steps: squad ["));
  // With the summary cut off, "\n$" makes level 5 the last level line, so the bot must have
  // stopped there, with a win.
  EXPECT_THAT(lines[0], ContainsRegex("level 5 [a-z-]+: squad \\[[0-9,]+\\] -> \\[[0-9,]+\\], rows "
                                      "broken [0-9]+, win, \\+[0-9]+ coins, [0-9.]+ s\n$"));
  EXPECT_EQ(lines[0], lines[1]);
  EXPECT_EQ(traces[0], traces[1]);
  EXPECT_EQ(saves[0], saves[1]);
  // Equal traces alone would also come from two runs that never left the lobby; this shows that a
  // level was started.
  EXPECT_THAT(traces[0], HasSubstr("\"signal\":\"GameStarted\""));
}

// What the bot played is input like any other: its recording replays to the same run.
TEST_F(PlayTest, ARecordedBotRunReplaysToTheSameTrace) {
  // No seed is passed to either run: the replay has to take what it needs from the recording. The
  // trace of this first run is the reference for the second.
  const ProgramRun bot = Run("--autoplay 2 --data-dir " + Quoted(DataDir("bot")) + " --record " +
                             Quoted(_scratch.At("bot.rec").string()) + " --trace " +
                             Quoted(_scratch.At("bot.trace").string()));
  ASSERT_EQ(bot.exitCode, 0) << bot.err;
  const ProgramRun replay =
      Run("--replay " + Quoted(_scratch.At("bot.rec").string()) + " --data-dir " +
          Quoted(DataDir("replay")) + " --trace " + Quoted(_scratch.At("replay.trace").string()));
  ASSERT_EQ(replay.exitCode, 0) << replay.err;
  EXPECT_EQ(Slurp(_scratch.At("replay.trace")), Slurp(_scratch.At("bot.trace")));
  // The two runs used different data folders, so the replay's save was made by the replay itself
  // and not left over from the bot.
  EXPECT_EQ(SaveFile(DataDir("replay")), SaveFile(DataDir("bot")));
}

// A tester's script: merge the first two bodies, play, steer a little, continue on the win
// screen, and quit in the next level's lobby.
TEST_F(PlayTest, AScriptPressesThroughALevelToTheNextLobby) {
  // The ofstream is a temporary: it is flushed and closed at the end of this statement, before the
  // program starts to read the file. The script drags from x 237 to x 540 in steps, holds the
  // joystick at 0.3 for one second, and also shows that comment lines and blank lines are allowed.
  std::ofstream(_scratch.At("level.script")) << "# merge, play, continue\n"
                                                "at 0.3 down 237 1190\n"
                                                "at 0.4 move 350 1190\n"
                                                "at 0.5 move 540 1190\n"
                                                "at 0.6 up 540 1190\n"
                                                "\n"
                                                "at 1.0 press Play\n"
                                                "at 1.5 joystick 0.3 0 for 1\n"
                                                "at 3 press Continue\n"
                                                "at 20 quit\n";
  const std::string data = DataDir("data");
  const ProgramRun run =
      Run("--script " + Quoted(_scratch.At("level.script").string()) + " --data-dir " +
          Quoted(data) + " --trace " + Quoted(_scratch.At("trace").string()));
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const std::string trace = Slurp(_scratch.At("trace"));
  // The evidence that the drag did something: without it the test would still pass on a level
  // played with unmerged bodies.
  EXPECT_THAT(trace, HasSubstr("\"signal\":\"BodiesUpdated\""));
  // Each signal is a trace line of its own, so ".*" has to reach across line ends. One pattern
  // rather than three searches also checks the order: started, won, then the next level loaded,
  // with "visual" now 1 where the first level had 0.
  EXPECT_THAT(trace,
              ContainsRegex("\"signal\":\"GameStarted\".*\"signal\":\"LevelComplete\""
                            ".*\"signal\":\"LoadLevel\".*\"visual\":1,\"level\":\"warm-up\""));
}

// The README's script example, as a reader pastes it: the block after "--script FILE".
std::string ReadmeScript() {
  // A small state machine over the README's lines: first look for the line that names the option,
  // then for the fence that opens a block, then collect until the fence that closes it. Blocks
  // before the option's mention are passed over.
  std::istringstream readme(Slurp(KNOCKLINE_README));
  std::string line, script;
  bool named = false, inBlock = false;
  while (std::getline(readme, line)) {
    // npos for an empty line or one of spaces only. The test against npos below is needed before
    // compare, which throws when its start lies past the end of the string.
    const std::size_t start = line.find_first_not_of(' ');
    // Compares three characters only, so an opening fence with a language name after it counts as
    // well, and so does an indented one.
    const bool fence = start != std::string::npos && line.compare(start, 3, "```") == 0;
    if (!named) {
      // The else branches begin with the line after this one, so the naming line is not itself
      // tested as a fence.
      named = line.find("`--script FILE`") != std::string::npos;
    } else if (fence && inBlock) {
      // The only way to return a script: the block has to be closed.
      return script;
    } else if (fence) {
      inBlock = true;
    } else if (inBlock) {
      // Drops the indentation of a block nested in a list, but keeps blank lines, so the script's
      // line numbers in an error message match the block's.
      script += (start == std::string::npos ? "" : line.substr(start)) + "\n";
    }
  }
  // Reached when the option is not mentioned, no block follows it, or the block is not closed. The
  // caller's first assertion fails on the empty string.
  return {};
}

TEST_F(PlayTest, TheReadmesScriptExamplePlaysAsPasted) {
  const std::string example = ReadmeScript();
  // Leading spaces were stripped from each line, so two spaces before a "#" can only come after an
  // action. An empty example fails here too, before a run that would prove nothing.
  ASSERT_THAT(example, HasSubstr("  # ")) << "the README's example has comments after actions";
  std::ofstream(_scratch.At("readme.script")) << example;
  const ProgramRun run =
      Run("--script " + Quoted(_scratch.At("readme.script").string()) + " --data-dir " +
          Quoted(DataDir("data")) + " --trace " + Quoted(_scratch.At("trace").string()));
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_THAT(Slurp(_scratch.At("trace")), HasSubstr("\"signal\":\"GameStarted\""))
      << "it pressed Play";
}

// A "#" inside a word is no comment: it is part of the name.
TEST_F(PlayTest, AHashInsideANameIsPartOfIt) {
  // The option does not exist on purpose: the error then quotes the name as the program read it.
  // The first "#" follows a letter and belongs to the name, the second follows spaces and starts a
  // comment.
  std::ofstream(_scratch.At("hash.script")) << "at 0.5 debug No/Such#Option   # not a name\n";
  const ProgramRun run = Run("--script " + Quoted(_scratch.At("hash.script").string()) +
                             " --data-dir " + Quoted(DataDir("data")));
  EXPECT_EQ(run.exitCode, 1);
  // The closing quote right after "Option" matters: it shows that the name was neither cut at its
  // "#" nor extended by the spaces and the comment.
  EXPECT_THAT(run.err, HasSubstr("'No/Such#Option'"));
  EXPECT_THAT(run.err, Not(HasSubstr("not a name")));
}

// A press waits until a finger can reach the button: the rate-us panel fades in over the
// lobby, and a tap on its button before then went to the panel's cover, silently.
TEST_F(PlayTest, AScriptPressWaitsUntilTheButtonCanBeReached) {
  // Three presses, two of them at the same time: times may repeat, and such lines run in their
  // order. The last button belongs to the panel that the press before it opens, so it cannot be
  // pressed at once.
  std::ofstream(_scratch.At("rate.script")) << "at 1 press Settings Button\n"
                                               "at 2 press Rate Us Button\n"
                                               "at 2 press No Thanks Button\n"
                                               "at 8 quit\n";
  const ProgramRun run =
      Run("--script " + Quoted(_scratch.At("rate.script").string()) + " --data-dir " +
          Quoted(DataDir("data")) + " --trace " + Quoted(_scratch.At("trace").string()));
  ASSERT_EQ(run.exitCode, 0) << run.err;
  // This signal comes from the panel being dismissed by hand without a rating, so a press
  // swallowed on its way would leave it out of the trace.
  EXPECT_THAT(Slurp(_scratch.At("trace")),
              HasSubstr("\"signal\":\"TrackRateUs\",\"value\":{\"reason\":\"user_action\","
                        "\"stars\":0}"));
}

// Only a player's own press in a window may start an outside program: a script's five-star
// rating, played headless with a stand-in opener first on PATH that would leave a mark, notes
// the store link in the services' journal and the trace and starts nothing.
TEST_F(PlayTest, AScriptedFiveStarRatingNotesTheStoreLinkAndStartsNothing) {
  const std::filesystem::path bin = _scratch.At("bin");
  std::filesystem::create_directories(bin);
  const std::filesystem::path mark = _scratch.At("opener-started");
  std::ofstream(bin / "xdg-open") << "#!/bin/sh\necho \"$@\" >" << Quoted(mark.string()) << "\n";
  // The file needs its execute bit, or a search of PATH would pass it over and the test would
  // succeed without testing anything.
  std::filesystem::permissions(bin / "xdg-open", std::filesystem::perms::owner_all);
  // The stars are numbered from 0, so "Star 4" is the fifth.
  std::ofstream(_scratch.At("rate.script")) << "at 1 press Settings Button\n"
                                               "at 2 press Rate Us Button\n"
                                               "at 2 press Star 4\n"
                                               "at 2 press Rate Button\n"
                                               "at 20 quit\n";
  // Copied into a string because setenv may invalidate what getenv points to. The change applies
  // to this test process and is passed on to the program; it is undone right after the run, before
  // an assertion can leave the test early and hand the changed PATH to later tests.
  const std::string path = std::getenv("PATH");
  ::setenv("PATH", (bin.string() + ":" + path).c_str(), 1);
  const ProgramRun run =
      Run("--script " + Quoted(_scratch.At("rate.script").string()) + " --data-dir " +
          Quoted(DataDir("data")) + " --trace " + Quoted(_scratch.At("trace").string()));
  ::setenv("PATH", path.c_str(), 1);
  ASSERT_EQ(run.exitCode, 0) << run.err;

  // The mark is read only for the failure message, which is built only if the expectation fails.
  EXPECT_FALSE(std::filesystem::exists(mark)) << Slurp(mark);
  const std::string link = "market://details?id=com.knockline.game";
  // "opened": false is the journal's own word that no program was started. The expected text stops
  // before the time's value, which the test leaves open.
  EXPECT_THAT(Slurp(_scratch.At("data") / "Analytics" / "sdk.jsonl"),
              HasSubstr("{\"sdk\": \"application\", \"call\": \"OpenURL\", \"args\": {\"url\": \"" +
                        link + "\", \"opened\": false}, \"time\": "));
  const std::string trace = Slurp(_scratch.At("trace"));
  // The frame number varies, so it takes a pattern, while the link holds "?" and ".", which a
  // pattern would treat as special. Hence two checks: this one for how the record begins, the next
  // one for the literal link and the end of the line.
  EXPECT_THAT(trace, ContainsRegex("\n\\{\"frame\":[0-9]+,\"link\":\"market:"));
  EXPECT_THAT(trace, HasSubstr(",\"link\":\"" + link + "\"}\n"));
}

struct BadScript {
  const char* line;
  const char* problem;
};

// PlayTest already derives from ::testing::Test, so the parameter comes from WithParamInterface;
// TestWithParam would bring in a second Test base.
class BadScriptTest : public PlayTest, public ::testing::WithParamInterface<BadScript> {};

TEST_P(BadScriptTest, IsRefusedWithItsLine) {
  std::ofstream(_scratch.At("bad.script")) << "at 1 tap 10 10\n" << GetParam().line << "\n";
  const ProgramRun run = Run("--script " + Quoted(_scratch.At("bad.script").string()) +
                             " --data-dir " + Quoted(DataDir("data")));
  EXPECT_EQ(run.exitCode, 1);
  // Compares the whole of stderr, so a second message or a different prefix also fails the test.
  EXPECT_EQ(run.err, "knockline: " + _scratch.At("bad.script").string() +
                         ": line 2: " + GetParam().problem + "\n");
}

// Apart from the cases about time and form, the lines say "at 2", later than the first line's 1,
// so that they get past the order check and fail on their action. In the joystick case only the 2
// is out of range.
INSTANTIATE_TEST_SUITE_P(
    Lines, BadScriptTest,
    ::testing::Values(BadScript{"tap 10 10", "expected \"at TIME ACTION\""},
                      BadScript{"at 0.5 tap 10 10", "its time comes before the line above's"},
                      BadScript{"at 2 swipe 1 2",
                                "unknown action \"swipe\" (down, move, up, tap, press, "
                                "joystick, debug or quit)"},
                      BadScript{"at 2 joystick 2 0 for 1",
                                "joystick needs a deflection x y, each from -1 to 1"},
                      BadScript{"at 2 tap 10", "tap needs a canvas position: x y"}));

// What only the running game can tell: an option that does not exist stops the run there.
TEST_F(PlayTest, AScriptCallingAnUnknownDebugOptionStopsAtItsLine) {
  // The line is well formed, so reading the script does not refuse it. The quit at 5 is there for
  // a run that wrongly carries on: it would end normally and fail on the exit code.
  std::ofstream(_scratch.At("debug.script")) << "at 0.5 debug No/SuchOption\nat 5 quit\n";
  const ProgramRun run = Run("--script " + Quoted(_scratch.At("debug.script").string()) +
                             " --data-dir " + Quoted(DataDir("data")));
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_THAT(run.err, HasSubstr(_scratch.At("debug.script").string() + ": line 1: "));
  EXPECT_THAT(run.err, HasSubstr("No/SuchOption"));
}

// A drag in the lobby, recorded while it is replayed from a hand-written file, then the
// recording replayed: the same input at the same frames, the same signals, the same end.
TEST_F(PlayTest, AReplayOfARecordingGivesTheSameRun) {
  // Written by hand without a start line, which a replay accepts. Frame 9 holds two events, so
  // frames may repeat but not go back, and the end line fixes the length at 40 frames: 40 / 60 =
  // 0.666667 game seconds.
  std::ofstream(_scratch.At("input.jsonl"))
      << "{\"frame\":5,\"event\":\"down\",\"finger\":0,\"x\":540,\"y\":700}\n"
         "{\"frame\":6,\"event\":\"move\",\"finger\":0,\"x\":600.5,\"y\":700}\n"
         "{\"frame\":9,\"event\":\"up\",\"finger\":0,\"x\":600.5,\"y\":700}\n"
         "{\"frame\":9,\"event\":\"axis\",\"x\":0.25,\"y\":0}\n"
         "{\"frame\":40,\"event\":\"end\"}\n";
  // Names a run's recording, trace and data folder after the run, so that the second play does not
  // overwrite the first one's files before they are compared.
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
  // The input's 700 comes back as 700.0: a recording is written anew from the events, not copied.
  // That is why the second run is compared with this recording and not with the hand-written file.
  EXPECT_THAT(recording, HasSubstr("{\"frame\":6,\"event\":\"move\",\"finger\":0,\"x\":600.5,"
                                   "\"y\":700.0}\n"));
  EXPECT_THAT(recording, HasSubstr("{\"frame\":40,\"event\":\"end\"}\n"));

  // Replaying the program's own recording must reproduce it byte for byte, so recording and
  // replaying again changes nothing further.
  const ProgramRun second = play("first.rec", "second");
  ASSERT_EQ(second.exitCode, 0) << second.err;
  EXPECT_EQ(Slurp(_scratch.At("second.rec")), recording);
  EXPECT_EQ(Slurp(_scratch.At("second.trace")), Slurp(_scratch.At("first.trace")));
  EXPECT_EQ(SaveFile(DataDir("second")), SaveFile(DataDir("first")));
}

// A recording holds its seed and its content's fingerprint: a replay plays with that seed,
// refuses another one given, and refuses content other than the recording's.
TEST_F(PlayTest, ARecordingReplaysWithItsOwnSeedOnItsOwnContent) {
  const std::string recording = _scratch.At("bot.rec").string();
  const ProgramRun bot =
      Run("--autoplay 1 --seed 7 --data-dir " + Quoted(DataDir("bot")) + " --record " +
          Quoted(recording) + " --trace " + Quoted(_scratch.At("bot.trace").string()));
  ASSERT_EQ(bot.exitCode, 0) << bot.err;
  // "^" requires the start line to be the first of the file. The fingerprint is checked only for
  // its form, 16 lowercase hex digits, so that editing the content does not break this test.
  EXPECT_THAT(Slurp(recording), ContainsRegex("^\\{\"event\":\"start\",\"seed\":7,"
                                              "\"content\":\"[0-9a-f]{16}\"\\}\n"));

  const ProgramRun replay =
      Run("--replay " + Quoted(recording) + " --data-dir " + Quoted(DataDir("replay")) +
          " --trace " + Quoted(_scratch.At("replay.trace").string()));
  ASSERT_EQ(replay.exitCode, 0) << replay.err;
  EXPECT_EQ(Slurp(_scratch.At("replay.trace")), Slurp(_scratch.At("bot.trace")))
      << "the recorded seed, without --seed";
  // Giving the recorded seed explicitly is no conflict; only a different one is.
  EXPECT_EQ(Run("--replay " + Quoted(recording) + " --seed 7 --data-dir " + Quoted(DataDir("same")))
                .exitCode,
            0);

  // Shared by both refused runs below, so the one check at the end covers the two of them.
  const std::string untouched = DataDir("untouched");
  const ProgramRun otherSeed =
      Run("--replay " + Quoted(recording) + " --seed 8 --data-dir " + Quoted(untouched));
  // Two options that contradict each other end with 2, while the content that does not match the
  // recording, further down, ends with 1.
  EXPECT_EQ(otherSeed.exitCode, 2);
  EXPECT_EQ(otherSeed.err, "knockline: --seed 8 is not the seed 7 that " + recording +
                               " was made with; leave --seed out to replay it\n");

  ContentCopy changed{KNOCKLINE_CONTENT_DIR};
  // One newline more leaves the JSON's meaning as it was and changes only its bytes. The refusal
  // expected here therefore requires a fingerprint that notices any such edit, not just changed
  // levels.
  changed.Write("levels.json", Slurp(changed.Folder() / "levels.json") + "\n");
  const ProgramRun otherContent =
      Run("--replay " + Quoted(recording) + " --data-dir " + Quoted(untouched) + " --content " +
          Quoted(changed.Folder().string()));
  EXPECT_EQ(otherContent.exitCode, 1);
  EXPECT_THAT(otherContent.err,
              StartsWith("knockline: " + recording + " was made with other content than " +
                         changed.Folder().string() + " (fingerprint "));
  EXPECT_FALSE(std::filesystem::exists(untouched));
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
  // The bad line belongs to frame 6, yet nothing was created: the recording has to be checked to
  // its end before play begins, not as its frames come up.
  EXPECT_FALSE(std::filesystem::exists(data));
}

// The other event lines use frame 6, past the first line's 5, so that they fail on the key they
// are about and not on the order. Finger 10 is the first value outside 0 to 9.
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
                     "unknown key \"z\""},
        BadRecording{"{\"event\":\"start\",\"seed\":7,\"content\":\"0123456789abcdef\"}",
                     "the start line must come first"}));

// A script or a recording that is no regular file, or too large a one, once played as an
// empty file (a folder, an endless device) or hung the program (a FIFO with no writer).
struct UnreadableInput {
  const char* name;
  // Puts the folder, link, FIFO or file at the given path, inside the test's scratch folder, just
  // before the run.
  std::function<void(const std::filesystem::path&)> make;
  std::string reason;  // {holder}: what the file is to the program
};
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the struct's namespace.
// Without it a failing case would be shown as the struct's raw bytes.
void PrintTo(const UnreadableInput& input, std::ostream* out) { *out << input.name; }

class UnreadableInputTest
    : public PlayTest,
      public ::testing::WithParamInterface<std::tuple<const char*, UnreadableInput>> {
 protected:
  // Fills in the one word that depends on the option: with --script, "more than {holder} may hold"
  // becomes "more than a script may hold". The 8 is the length of "{holder}"; a reason without it
  // comes back unchanged.
  static std::string Reason(const std::string& flag, std::string reason) {
    const std::size_t at = reason.find("{holder}");
    if (at != std::string::npos)
      reason.replace(at, 8, flag == "--script" ? "a script" : "a recording");
    return reason;
  }
};

TEST_P(UnreadableInputTest, IsRefusedByWhatItIsBeforeTheGameStarts) {
  const auto& [flag, input] = GetParam();
  const std::filesystem::path file = _scratch.At("input");
  input.make(file);
  const std::string data = DataDir("data");
  const ProgramRun run =
      Run(std::string(flag) + " " + Quoted(file.string()) + " --data-dir " + Quoted(data));
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_EQ(run.err, "knockline: " + file.string() + ": " + Reason(flag, input.reason) + "\n");
  // The input is refused by its kind or size, before the program has made its data folder.
  EXPECT_FALSE(std::filesystem::exists(data));
}

// Combine pairs both options with the four kinds of file, which gives eight cases.
INSTANTIATE_TEST_SUITE_P(
    Files, UnreadableInputTest,
    ::testing::Combine(
        ::testing::Values("--script", "--replay"),
        ::testing::Values(
            UnreadableInput{"Folder", [](const auto& at) { std::filesystem::create_directory(at); },
                            "this is a folder, not a file"},
            UnreadableInput{
                "LinkToAnEndlessDevice",
                [](const auto& at) { std::filesystem::create_symlink("/dev/zero", at); },
                "not a regular file (a character device)"},
            UnreadableInput{"Fifo",
                            [](const auto& at) { ASSERT_EQ(::mkfifo(at.c_str(), 0600), 0); },
                            "not a regular file (a FIFO)"},
            UnreadableInput{"OverTheCap",
                            [](const auto& at) {
                              // Creates the empty file that resize_file needs. The braces matter:
                              // with parentheses this would declare a variable called "at" and
                              // open nothing.
                              std::ofstream{at};
                              // 65 << 20 is 68157440 bytes, 65 MiB and so one above the limit.
                              // Growing a file this way writes no data, and on file systems with
                              // sparse files it takes hardly any room.
                              std::filesystem::resize_file(at, std::uintmax_t{65} << 20);
                            },
                            "65 MiB is more than {holder} may hold (64 MiB)"})),
    [](const auto& param) {
      // Test names may not contain dashes, so the "+ 2" skips the option's two: "--script" with
      // "Folder" becomes "scriptFolder".
      return std::string(std::get<0>(param.param) + 2) + std::get<1>(param.param).name;
    });

// A bad file stops the run before the game starts: the data folder is not touched.
TEST_F(PlayTest, ABadFileIsNamedAndNothingIsWritten) {
  // Both runs name the same data folder, so the check at the end covers them together.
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

// Headless, a run with nothing to end it would play for ever without a word: it is refused
// before the game starts, also where a display is named but no window opens.
TEST_F(PlayTest, AHeadlessRunWithNothingToEndItIsRefused) {
  const std::string data = DataDir("data");
  const std::string needs =
      "a headless run needs something to end it: --autoplay N, --frames N, --seconds S, "
      "--script FILE, --replay FILE or --monkey N\n";
  // timeout ends a run that would not stop, so the test fails rather than hangs.
  const auto play = [&](const std::string& environment, const std::string& arguments) {
    // env sets the variables for this run alone. timeout sends TERM after 30 seconds and KILL 5
    // seconds later, and its own exit code then matches none of those expected below.
    return RunProgram("env",
                      environment + " timeout -k 5 30 " + Quoted(KNOCKLINE_PROGRAM) +
                          " --data-dir " + Quoted(data) + " " + arguments,
                      _scratch.Path());
  };
  const ProgramRun headless = play("", "--headless --seed 3");
  EXPECT_EQ(headless.exitCode, 2);
  EXPECT_EQ(headless.err, "knockline: " + needs);
  // Without --headless the same refusal applies when no display can be found, with the cause put
  // in front.
  const ProgramRun noDisplay = play("", "--seed 3");
  EXPECT_EQ(noDisplay.exitCode, 2);
  EXPECT_EQ(noDisplay.err, "knockline: there is no display for a window, and " + needs);
  // The system's video libraries keep allocations until exit: no leak check for this one.
  const ProgramRun noWindow =
      play("DISPLAY=:1 SDL_VIDEODRIVER=none-such \"ASAN_OPTIONS=${ASAN_OPTIONS:-}:detect_leaks=0\"",
           "--seed 3");
  // Here a display is named, so the lack of a window shows only when opening one fails with the
  // unknown video driver. That gives 1, where the two refusals above give 2.
  EXPECT_EQ(noWindow.exitCode, 1);
  EXPECT_THAT(noWindow.err, HasSubstr("knockline: no window: "));
  EXPECT_THAT(noWindow.err, HasSubstr("; " + needs));
  EXPECT_FALSE(std::filesystem::exists(data));
}

// A script, or a recording cut off before its end line, ends once its last input is taken
// in; a limit given plays on past it.
TEST_F(PlayTest, AScriptOrACutRecordingEndsAfterItsLastInput) {
  std::ofstream(_scratch.At("tap.script")) << "at 0.5 tap 540 600\n";
  std::ofstream(_scratch.At("cut.jsonl"))
      << "{\"frame\":5,\"event\":\"down\",\"finger\":0,\"x\":540,\"y\":700}\n";
  // The tap at 0.5 s falls at frame 30 and the run ends at 32; the recording's last event is at
  // frame 5 and the run ends at 6, 6 / 60 = 0.1 game seconds. With --frames 100 the limit decides
  // and not the script's end.
  const struct {
    const char* input;
    const char* file;
    const char* more;
    const char* says;
  } cases[] = {
      {"--script", "tap.script", "", "played 32 frames, 0.533333 game seconds\n"},
      {"--script", "tap.script", "--frames 100", "played 100 frames, 1.66667 game seconds\n"},
      {"--replay", "cut.jsonl", "", "played 6 frames, 0.1 game seconds\n"},
  };
  for (const auto& tried : cases) {
    // A run that does not end by itself is the failure to be caught, so timeout stops it and the
    // exit code is no longer 0.
    const ProgramRun run = RunProgram("timeout",
                                      "-k 5 30 " + Quoted(KNOCKLINE_PROGRAM) + " " + tried.input +
                                          " " + Quoted(_scratch.At(tried.file).string()) + " " +
                                          tried.more + " --data-dir " + Quoted(DataDir("data")),
                                      _scratch.Path());
    EXPECT_EQ(run.exitCode, 0) << tried.file << " " << tried.more << ": " << run.err;
    EXPECT_EQ(run.out, tried.says) << tried.file << " " << tried.more;
  }
}

// A starting game must not touch the folder another one plays on: not even the other's save
// in flight.
TEST_F(PlayTest, ASecondGameOnALockedDataFolderStopsBeforeTouchingIt) {
  const std::string data = DataDir("data");
  // Has to be a named object that lives to the end of the test: the lock must be held during both
  // runs. The test process is the holder, which is why the expected message carries this process's
  // own pid.
  const DataFolderLock playing(data);  // as a knockline playing on the folder holds it
  const std::filesystem::path inFlight = std::filesystem::path(data) / "Data/PlayerData.dat.tmp";
  std::filesystem::create_directories(inFlight.parent_path());
  std::ofstream(inFlight) << "half a save";
  // Bot and monkey runs are tried separately, so that neither way of playing gets past the lock.
  for (const char* play : {"--headless --autoplay 1", "--headless --monkey 10"}) {
    const ProgramRun run = Run(std::string(play) + " --data-dir " + Quoted(data));
    EXPECT_EQ(run.exitCode, 1) << play;
    EXPECT_EQ(run.err, "knockline: " + data + " is in use by another knockline (pid " +
                           std::to_string(::getpid()) + ")\n")
        << play;
    EXPECT_THAT(run.out, IsEmpty()) << play;
  }
  // The unfinished save must be left exactly as it was, neither finished, replaced nor cleaned
  // away.
  EXPECT_EQ(Slurp(inFlight), "half a save");
  // The services' journal lives in this folder, so its absence shows that the refusal came before
  // the journal was opened.
  EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(data) / "Analytics"));
}

TEST_F(PlayTest, ADataDirThatIsAFileIsRefusedBeforeAnythingStarts) {
  // DataDir only gives the path; the next line puts a regular file there instead of a folder.
  const std::string file = DataDir("file");
  std::ofstream(file) << "mine";
  for (const char* play : {"--headless --autoplay 1", "--headless --monkey 10"}) {
    const ProgramRun run = Run(std::string(play) + " --data-dir " + Quoted(file));
    EXPECT_EQ(run.exitCode, 2) << play;
    EXPECT_EQ(run.err, "knockline: --data-dir " + file + " is not a folder\n") << play;
  }
  // The file must also keep its content: refusing the run is not enough if the file was emptied
  // first.
  EXPECT_EQ(Slurp(file), "mine");
}

// The game's files are its own: a save that is a link is not followed, and the game plays on.
TEST_F(PlayTest, ASaveThatIsALinkIsNeitherReadNorReplacedNorMoved) {
  const std::string data = DataDir("data");
  const std::filesystem::path victim = _scratch.At("victim");
  // The text is no valid save, so a game that followed the link would try to load it, set it aside
  // or write over it. The checks below look for traces of each.
  std::ofstream(victim) << "not a save";
  const std::filesystem::path save = std::filesystem::path(data) / "Data/PlayerData.dat";
  std::filesystem::create_directories(save.parent_path());
  std::filesystem::create_symlink(victim, save);
  const ProgramRun run = Run("--headless --autoplay 1 --data-dir " + Quoted(data));
  EXPECT_THAT(run.err, HasSubstr(save.string() + " is a symbolic link, not a regular file"));
  EXPECT_THAT(run.out, HasSubstr("autoplay: 1 levels"));
  EXPECT_EQ(Slurp(victim), "not a save");
  // Still the same link: a save that renames a finished temporary file over this path would have
  // replaced it.
  EXPECT_EQ(std::filesystem::read_symlink(save), victim);
  // The names a set-aside save or a temporary file would have, beside the link and beside its
  // target. symlink_status does not follow links, so even a dangling link left under one of these
  // names is noticed.
  for (const std::string& other : {victim.string() + ".unreadable", save.string() + ".unreadable",
                                   save.string() + ".tmp", victim.string() + ".tmp"})
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(other))) << other;
}

// A terminal's Ctrl-C or a service stop ends the run as closing the window does: saved.
TEST_F(PlayTest, AStopRequestEndsTheFrameAndSaves) {
  for (const char* signal : {"INT", "TERM"}) {
    // One folder per signal, or the save left by the INT run would satisfy the check for TERM.
    const std::string data = DataDir(std::string("data-") + signal);
    // timeout passes the signal on, and ends a run that would not stop.
    const std::string command = "timeout -k 5 60 " + Quoted(KNOCKLINE_PROGRAM) +
                                " --headless --frames 5184000 --data-dir " + Quoted(data) +
                                " & pid=$!; sleep 0.5; kill -" + signal + " $pid; wait $pid";
    // The command has to reach the inner sh unexpanded, because $! and $pid belong to it. It
    // starts the game in the background, signals it after half a second and waits, so the exit
    // code is the game's. The 5184000 frames are a day of game time (86400 s at 60 frames each),
    // there because a headless run needs a limit and far too many to finish first.
    const ProgramRun run = RunProgram("sh", "-c " + Quoted(command), _scratch.Path());
    EXPECT_EQ(run.exitCode, 0) << signal << ": " << run.err;
    // The usual closing line must appear, so the run ended in its normal way and was not cut off
    // by the signal.
    EXPECT_THAT(run.out, HasSubstr("played ")) << signal;
    EXPECT_THAT(SaveFile(data), Not(IsEmpty())) << signal;
  }
}

}  // namespace
