#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "tests/support/ScratchFolder.h"
#include "tests/support/game/ProgramRun.h"

namespace {

namespace fs = std::filesystem;
using ::testing::EndsWith;
using ::testing::HasSubstr;

// A copy of one script in a tree of its own under the scratch folder, with an executable
// stand-in for each tool it calls first on PATH.
class ScriptsTest : public ::testing::Test {
 protected:
  fs::path Tree() const { return _scratch.At("tree"); }
  void CopyScript(const std::string& name) const {
    fs::create_directories(Tree() / "scripts");
    fs::copy_file(fs::path(KNOCKLINE_SOURCE_DIR) / "scripts" / name, Tree() / "scripts" / name);
  }
  void StandIn(const fs::path& file, const std::string& body) const {
    fs::create_directories(file.parent_path());
    std::ofstream(file) << "#!/bin/sh\n" << body;
    fs::permissions(file, fs::perms::owner_all);
  }
  fs::path Bin() const { return _scratch.At("bin"); }
  // The script run with the stand-ins first on PATH and `environment` set.
  ProgramRun Run(const std::string& script, const std::string& environment = "") const {
    return RunProgram("env",
                      "PATH=" + Quoted(Bin().string()) + ":\"$PATH\" " + environment + " " +
                          Quoted((Tree() / "scripts" / script).string()),
                      _scratch.Path());
  }

  testsupport::ScratchFolder _scratch{"knockline-scripts"};
};

// The ci tests, then the threads tests where ThreadSanitizer works, then the browser stage: the
// last line sums them up from ctest's and the browser check's own counts, also when a stage
// failed or could not run.
TEST_F(ScriptsTest, TheTestScriptEndsWithOneSummaryLine) {
  CopyScript("test");
  StandIn(Tree() / "scripts" / "deps", "exit 0\n");
  StandIn(Bin() / "cmake", "exit 0\n");
  // BROWSER cases of 8 pass in the page; the node run matches the desktop's.
  StandIn(Tree() / "scripts" / "web",
          "[ \"$1\" = --check ] || exit 0\n"
          "echo \"scripts/web --check: browser ${BROWSER:-8}/8 passed\"\n"
          "[ \"${BROWSER:-8}\" = 8 ]\n");
  StandIn(Tree() / "scripts" / "web-deps" / "node-check", "exit 0\n");
  // FAILED tests of the ci stage; a tsan probe that builds when TSAN is set.
  StandIn(Bin() / "ctest",
          "case \"$*\" in\n"
          "  *tsan*) echo '100% tests passed, 0 tests failed out of 40' ;;\n"
          "  *web*) echo '100% tests passed, 0 tests failed out of 407' ;;\n"
          "  *) echo \"97% tests passed, ${FAILED:-0} tests failed out of 612\"\n"
          "     [ \"${FAILED:-0}\" = 0 ] || exit 8 ;;\n"
          "esac\n");
  StandIn(Bin() / "c++",
          "[ -n \"$TSAN\" ] || exit 1\n"
          "while [ \"$1\" != -o ]; do shift; done\n"
          "printf '#!/bin/sh\\n' >\"$2\" && chmod +x \"$2\"\n");
  fs::create_directories(Tree() / "build" / "ci");
  std::ofstream(Tree() / "build" / "ci" / "CMakeCache.txt")
      << "CMAKE_CXX_COMPILER:FILEPATH=" << (Bin() / "c++").string() << "\n";

  const struct {
    const char* environment;
    int exitCode;
    const char* summary;
  } cases[] = {
      {"TSAN=1", 0,
       "scripts/test: ci 612/612 passed, tsan 40/40 passed, node 407/407 passed, web 9/9 passed, "},
      {"", 0,
       "scripts/test: ci 612/612 passed, tsan not run, node 407/407 passed, web 9/9 passed, "},
      {"FAILED=3 TSAN=1", 8, "scripts/test: ci 609/612 passed, "},
      {"BROWSER=7", 1,
       "scripts/test: ci 612/612 passed, tsan not run, node 407/407 passed, web 8/9 passed, "},
  };
  for (const auto& c : cases) {
    const ProgramRun run = Run("test", c.environment);
    EXPECT_EQ(run.exitCode, c.exitCode) << c.environment << run.err;
    ASSERT_THAT(run.out, EndsWith(" s\n")) << c.environment;
    const std::string last = run.out.substr(run.out.rfind('\n', run.out.size() - 2) + 1);
    EXPECT_THAT(last, ::testing::MatchesRegex(std::string(c.summary) + "[0-9]+ s\n"))
        << c.environment;
  }

  StandIn(Bin() / "cmake", "exit 1\n");
  const ProgramRun broken = Run("test");
  EXPECT_NE(broken.exitCode, 0);
  EXPECT_THAT(broken.out, ::testing::MatchesRegex("scripts/test: ci build failed, [0-9]+ s\n"));
}

// The pictures differ by a few pixels from machine to machine (Mesa, fonts), so by default they
// go where git does not look, and the README's own stay as they are.
TEST_F(ScriptsTest, ScreenshotsLeaveTheTreesPicturesAlone) {
  if (std::system("command -v xvfb-run >/dev/null 2>&1") != 0)
    GTEST_SKIP() << "xvfb-run is missing (Debian's xvfb package)";
  CopyScript("screenshots");
  fs::create_directories(Tree() / "docs");
  std::ofstream(Tree() / "docs" / "lobby.png") << "the README's picture";
  const ProgramRun run = Run("screenshots", "KNOCKLINE=" + Quoted(KNOCKLINE_PROGRAM) +
                                                " KNOCKLINE_SAVE=" + Quoted(KNOCKLINE_SAVE_TOOL) +
                                                " \"ASAN_OPTIONS=${ASAN_OPTIONS:-}:detect_leaks=0\"");
  ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
  EXPECT_THAT(run.out, HasSubstr("scripts/screenshots: build/screenshots/lobby.png"));
  for (const char* name :
       {"lobby.png", "merge.png", "run.png", "gate.png", "hit.png", "win.png", "fever.png"})
    EXPECT_GT(fs::file_size(Tree() / "build" / "screenshots" / name), 1000u) << name;
  EXPECT_EQ(Slurp(Tree() / "docs" / "lobby.png"), "the README's picture");
  EXPECT_FALSE(fs::exists(Tree() / "docs" / "run.png"));
}

}  // namespace
