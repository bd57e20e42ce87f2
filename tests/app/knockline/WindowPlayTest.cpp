#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <stb_image.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "tests/support/ScratchFolder.h"
#include "tests/support/game/ProgramRun.h"

namespace {

using ::testing::HasSubstr;

struct Decoded {
  int width = 0;
  int height = 0;
  std::size_t colours = 0;    // distinct colours
  double commonestShare = 0;  // of the pixels, the share of the commonest colour
  double blackShare = 0;      // of the pixels, the share of pure black (nothing drawn there)
};

Decoded Decode(const std::filesystem::path& path) {
  Decoded d;
  int channels = 0;
  unsigned char* pixels = stbi_load(path.c_str(), &d.width, &d.height, &channels, 3);
  if (!pixels) return d;
  std::map<unsigned, std::size_t> counts;
  const std::size_t n = std::size_t(d.width) * d.height;
  for (std::size_t i = 0; i < n; ++i)
    ++counts[unsigned(pixels[3 * i]) << 16 | unsigned(pixels[3 * i + 1]) << 8 | pixels[3 * i + 2]];
  stbi_image_free(pixels);
  d.colours = counts.size();
  std::size_t commonest = 0;
  for (const auto& [colour, count] : counts) commonest = std::max(commonest, count);
  d.commonestShare = double(commonest) / double(n);
  d.blackShare = double(counts[0]) / double(n);
  return d;
}

// The share of the pixels in the picture's lowest `band` (a share of its height) that are the
// deep red of the notice that saving fails.
double NoticeRedShareAtTheFoot(const std::filesystem::path& path, double band) {
  int width = 0, height = 0, channels = 0;
  unsigned char* pixels = stbi_load(path.c_str(), &width, &height, &channels, 3);
  if (!pixels) return 0;
  const int top = height - static_cast<int>(height * band);
  std::size_t red = 0;
  for (int y = top; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      const unsigned char* p = pixels + 3 * (std::size_t(y) * width + x);
      if (p[0] > 120 && p[1] < 60 && p[2] < 60) ++red;
    }
  stbi_image_free(pixels);
  return double(red) / (double(width) * (height - top));
}

// A picture a person would see something in: many colours, no single one over most of it.
void ExpectAPicture(const std::filesystem::path& path, int width, int height) {
  SCOPED_TRACE(path.string());
  ASSERT_TRUE(std::filesystem::exists(path));
  const Decoded d = Decode(path);
  EXPECT_EQ(d.width, width);
  EXPECT_EQ(d.height, height);
  EXPECT_GT(d.colours, 64u) << "a blank or flat picture";
  EXPECT_LT(d.commonestShare, 0.9) << "one colour covers nearly all of it";
}

// The window under a virtual X server with Mesa's software OpenGL, sound into nothing. In a
// sanitizer build the leak check is off for these runs: the system's X and GL libraries keep
// allocations until exit; the headless runs check the game's own.
class WindowPlayTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (std::system("command -v xvfb-run >/dev/null 2>&1") != 0)
      GTEST_SKIP() << "xvfb-run is missing (Debian's xvfb package): the window cannot be tested "
                      "without a display";
  }
  // `sound`: the environment that chooses the sound output.
  ProgramRun RunInWindow(const std::string& arguments,
                         const std::string& sound = "SDL_AUDIODRIVER=dummy") const {
    // Each test process looks for a free display from its own number up, so cases running
    // side by side do not race for the first free one.
    const std::string display = std::to_string(100 + getpid() % 800);
    return RunProgram("xvfb-run",
                      "-a -n " + display +
                          " -s '-screen 0 1280x1024x24' env LIBGL_ALWAYS_SOFTWARE=1 " + sound +
                          " LP_NUM_THREADS=2 "
                          "\"ASAN_OPTIONS=${ASAN_OPTIONS:-}:detect_leaks=0\" " +
                          Quoted(KNOCKLINE_PROGRAM) + " --data-dir " +
                          Quoted(_scratch.At("data").string()) + " " + arguments,
                      _scratch.Path());
  }
  testsupport::ScratchFolder _scratch{"knockline-window"};
};

// The first level has a merge, gates and a row, so their moments are pictured too.
TEST_F(WindowPlayTest, TheBotPlaysALevelInTheWindowAndEachScreenIsPictured) {
  const std::string pictures = _scratch.At("pictures").string();
  const ProgramRun run =
      RunInWindow("--autoplay 1 --seed 7 --virtual-clock --window 360x640 --screenshot-dir " +
                  Quoted(pictures));
  ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
  EXPECT_THAT(run.out, HasSubstr("autoplay: 1 levels"));
  EXPECT_THAT(run.out, HasSubstr("pictures in " + pictures +
                                  ": lobby.png merge.png run.png gate.png hit.png win.png"));
  for (const char* name : {"lobby.png", "merge.png", "run.png", "gate.png", "hit.png", "win.png"})
    ExpectAPicture(std::filesystem::path(pictures) / name, 360, 640);
}

// The first lobby shows before any save; the level's reward is the first, and it fails, so
// the win screen carries the notice at its foot.
TEST_F(WindowPlayTest, WhileSavingFailsTheWindowSaysSoAtTheFoot) {
  std::filesystem::create_directories(_scratch.At("data"));
  std::ofstream(_scratch.At("data") / "Data") << "in the way";
  const std::filesystem::path pictures = _scratch.At("pictures");
  const ProgramRun run =
      RunInWindow("--autoplay 1 --seed 7 --virtual-clock --window 360x640 --screenshot-dir " +
                  Quoted(pictures.string()));
  EXPECT_EQ(run.exitCode, 1) << run.out << run.err;
  EXPECT_EQ(NoticeRedShareAtTheFoot(pictures / "lobby.png", 0.12), 0.0);
  EXPECT_GT(NoticeRedShareAtTheFoot(pictures / "win.png", 0.12), 0.3);
}

TEST_F(WindowPlayTest, AScreenshotHasTheWindowsSizeAndEndsTheRun) {
  const std::string file = _scratch.At("lobby.png").string();
  const ProgramRun run =
      RunInWindow("--window 300x480 --frames 90 --frame-times --screenshot " + Quoted(file));
  ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
  EXPECT_THAT(run.out, HasSubstr("frame times: 90 frames, p50 "));
  EXPECT_THAT(run.out, HasSubstr("played 90 frames"));
  ExpectAPicture(file, 300, 480);
  EXPECT_TRUE(std::filesystem::exists(_scratch.At("data") / "Data" / "PlayerData.dat"))
      << "leaving the window quits as closing it does: the profile saves";
}

// Full screen is the whole screen of the display (the virtual server's 1280x1024), drawn all
// over, not a window-sized corner of it.
TEST_F(WindowPlayTest, FullScreenDrawsOverTheWholeScreen) {
  const std::string file = _scratch.At("full.png").string();
  const ProgramRun run =
      RunInWindow("--fullscreen --virtual-clock --frames 90 --screenshot " + Quoted(file));
  ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
  ExpectAPicture(file, 1280, 1024);
  EXPECT_LT(Decode(file).blackShare, 0.01) << "parts of the screen were never drawn";
}

// A machine without a sound device (ALSA with no card in its configuration): one line says
// so, none of ALSA's own, and the game plays on without sound.
TEST_F(WindowPlayTest, WithoutASoundDeviceOneLineSaysSo) {
  std::ofstream(_scratch.At("no-cards.conf")) << "# no sound cards\n";
  const ProgramRun run =
      RunInWindow("--frames 30 --virtual-clock",
                  "SDL_AUDIODRIVER=alsa ALSA_CONFIG_PATH=" + Quoted(_scratch.At("no-cards.conf")));
  ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
  EXPECT_EQ(run.out, "played 30 frames, 0.5 game seconds\n");
  EXPECT_THAT(run.err, ::testing::MatchesRegex("[^\n]*SdlAudioDevice:: [^\n]*; playing without "
                                               "sound\n"));
}

// Without a display the game plays headless as it always has; pictures cannot be taken then,
// and a wrong size is refused whatever the display.
TEST_F(WindowPlayTest, WithoutADisplayPicturesAreRefusedAndPlayIsHeadless) {
  const ProgramRun headless = RunProgram(KNOCKLINE_PROGRAM, "--frames 3", _scratch.Path());
  EXPECT_EQ(headless.exitCode, 0) << headless.err;
  EXPECT_EQ(headless.out, "played 3 frames, 0.05 game seconds\n");

  const ProgramRun picture = RunProgram(KNOCKLINE_PROGRAM, "--screenshot x.png", _scratch.Path());
  EXPECT_EQ(picture.exitCode, 1);
  EXPECT_THAT(picture.err, HasSubstr("pictures need a window, and there is no display"));
  EXPECT_FALSE(std::filesystem::exists(_scratch.At("x.png")));

  for (const char* size : {"10x10", "540", "wide"}) {
    const ProgramRun wrong =
        RunProgram(KNOCKLINE_PROGRAM, std::string("--window ") + size, _scratch.Path());
    EXPECT_EQ(wrong.exitCode, 2) << size;
    EXPECT_THAT(wrong.err, HasSubstr("give the size as WxH")) << size;
  }
  // Flags that mean nothing without a window are a usage error, not a headless run.
  const struct {
    const char* flags;
    const char* says;
  } windowOnly[] = {
      {"--window 540x960 --frames 3", "knockline: --window needs a window, and there is no "
                                      "display"},
      {"--fullscreen --frames 3", "knockline: --fullscreen needs a window"},
      {"--frame-times --autoplay 1", "knockline: --frame-times needs a window"},
      {"--fullscreen --frame-times --frames 3", "knockline: --fullscreen, --frame-times need a "
                                                "window"},
  };
  for (const auto& c : windowOnly) {
    const ProgramRun refused = RunProgram(KNOCKLINE_PROGRAM, c.flags, _scratch.Path());
    EXPECT_EQ(refused.exitCode, 2) << c.flags;
    EXPECT_THAT(refused.err, ::testing::StartsWith(c.says)) << c.flags;
    EXPECT_EQ(std::count(refused.err.begin(), refused.err.end(), '\n'), 1) << refused.err;
    EXPECT_EQ(refused.out, "") << c.flags;
  }
  const ProgramRun both =
      RunProgram(KNOCKLINE_PROGRAM, "--headless --screenshot x.png", _scratch.Path());
  EXPECT_EQ(both.exitCode, 2) << "a picture of a window that is not there";
}

}  // namespace
