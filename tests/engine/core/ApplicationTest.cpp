/*
 * Checks that links are filtered before they reach an opener, that they open only under the Open
 * policy, and that a listener hears of those that pass the filter. Two tests catch the links in a
 * lambda; the last runs a real script put first on PATH, to show that OpenURL returns before the
 * opener exits and that a failing exit status is logged at a later frame. The log switch and the
 * data folder have a short test each.
 */
#include <gmock/gmock.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <future>
#include <thread>

#include "engine/core/Application.h"
#include "tests/support/CleanStartTest.h"
#include "tests/support/HostedTest.h"

namespace {

using engine::Application;

class ApplicationTest : public testsupport::CleanStartTest {};

TEST_F(ApplicationTest, OnlyPlainWebAndStoreLinksReachTheOpener) {
  Application::SetLinkPolicy(engine::LinkPolicy::Open);
  std::vector<std::string> opened;
  Application::SetUrlOpener([&](std::string_view url) {
    opened.emplace_back(url);
    return true;
  });
  // HTTP shows that the case of the scheme does not matter; the https links with a space and a
  // line break show that a good scheme is not enough.
  const struct {
    const char* url;
    bool opens;
  } cases[] = {
      {"market://details?id=com.knockline.game", true},
      {"https://example.org/page?x=1", true},
      {"HTTP://example.org", true},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"https://example.org/a b", false},
      {"https://example.org/\n--version", false},
      {"; rm -rf ~", false},
      {"", false},
  };
  for (const auto& c : cases) EXPECT_EQ(Application::OpenURL(c.url), c.opens) << c.url;
  EXPECT_EQ(opened.size(), 3u);
  // Each refused row, the empty one included, logs one warning: 9 rows less 3 opened.
  EXPECT_EQ(LogLines().Count(engine::LogLevel::Warning), 6u);
}

// No run opens links unless its host says a player presses: the link is only heard, and it
// is heard whether it opened or not; a refused link is not heard at all.
TEST_F(ApplicationTest, LinksAreOnlyNotedUnlessTheHostLetsThemOpen) {
  std::vector<std::string> opened;
  // Kept in a variable because it is installed again after Reset, so that the last refusal comes
  // from the policy and not from a missing opener.
  const Application::UrlOpener opener = [&](std::string_view url) {
    opened.emplace_back(url);
    return true;
  };
  Application::SetUrlOpener(opener);
  std::vector<std::pair<std::string, bool>> heard;
  const engine::Subscription listening = Application::LinkRequested().Subscribe(
      [&](const engine::LinkRequest& link) { heard.emplace_back(link.url, link.opened); });

  EXPECT_FALSE(Application::OpenURL("market://details?id=com.knockline.game"));
  EXPECT_FALSE(Application::OpenURL("file:///etc/passwd"));
  EXPECT_TRUE(opened.empty()) << "a run starts with links only noted";
  Application::SetLinkPolicy(engine::LinkPolicy::Open);
  EXPECT_TRUE(Application::OpenURL("https://example.org/rate"));
  Application::Reset();
  Application::SetUrlOpener(opener);
  EXPECT_FALSE(Application::OpenURL("https://example.org/again")) << "a reset notes only";

  EXPECT_THAT(opened, ::testing::ElementsAre("https://example.org/rate"));
  // The link asked for after the reset is absent although noted links are normally heard: the
  // reset dropped the listener too.
  EXPECT_THAT(heard, ::testing::ElementsAre(
                         std::pair<std::string, bool>{"market://details?id=com.knockline.game",
                                                      false},
                         std::pair<std::string, bool>{"https://example.org/rate", true}));
}

TEST_F(ApplicationTest, TheLogSwitchSilencesOutputButNotTestSinks) {
  Application::SetLogEnabled(false);
  engine::Log::Error("hidden from players");
  EXPECT_FALSE(engine::Log::OutputEnabled());
  EXPECT_TRUE(LogLines().Contains("hidden from players"));
}

TEST_F(ApplicationTest, DataFolderDefaultsUnderTheUsersDataHome) {
  ::setenv("XDG_DATA_HOME", "/tmp/xdg-test", 1);
  EXPECT_EQ(Application::PersistentDataPath(), std::filesystem::path("/tmp/xdg-test/knockline"));
  // A path set by hand is used as it is, with no folder added, and wins over the environment.
  Application::SetPersistentDataPath("/tmp/elsewhere");
  EXPECT_EQ(Application::PersistentDataPath(), std::filesystem::path("/tmp/elsewhere"));
  ::unsetenv("XDG_DATA_HOME");
}

// Puts a stand-in for the desktop's link opener first on PATH: it waits at a gate (a named
// pipe) until the test writes an exit status through it, then exits with that status.
class LinkOpenerTest : public testsupport::HostedTest {
 protected:
  void SetUp() override {
    HostedTest::SetUp();
    Application::SetLinkPolicy(engine::LinkPolicy::Open);
    // The process id keeps test runs going on at the same time out of each other's folder and
    // pipe.
    _dir = std::filesystem::temp_directory_path() /
           ("knockline-link-opener-" + std::to_string(::getpid()));
    std::filesystem::create_directories(_dir);
    ASSERT_EQ(::mkfifo(Gate().c_str(), 0600), 0);
    // cat blocks until something opens the gate for writing. The stream is a temporary, closed at
    // the end of the statement, so the script is complete and no longer open for writing when it
    // is run.
    std::ofstream(_dir / "xdg-open") << "#!/bin/sh\nexit \"$(cat \"$(dirname \"$0\")/gate\")\"\n";
    std::filesystem::permissions(_dir / "xdg-open", std::filesystem::perms::owner_all);
    _path = std::getenv("PATH");
    ::setenv("PATH", (_dir.string() + ":" + _path).c_str(), 1);
  }
  void TearDown() override {
    ::setenv("PATH", _path.c_str(), 1);
    std::filesystem::remove_all(_dir);
    HostedTest::TearDown();
  }
  std::filesystem::path Gate() const { return _dir / "gate"; }

 private:
  std::filesystem::path _dir;
  std::string _path;
};

TEST_F(LinkOpenerTest, OpeningALinkDoesNotWaitForTheOpenerAndItsFailureIsLoggedLater) {
  using namespace std::chrono_literals;
  std::promise<void> returned;
  bool forced = false;
  // Opens the gate once OpenURL has returned; the deadline only keeps a waiting OpenURL from
  // hanging the test.
  std::thread gate([&, released = returned.get_future()] {
    forced = released.wait_for(10s) == std::future_status::timeout;
    // Opening the pipe to write blocks until the script has opened it to read, so this also waits
    // for the opener to start.
    std::ofstream(Gate()) << "3";
  });
  const bool started = Application::OpenURL("https://example.org/rate");
  returned.set_value();
  // Joined before forced is read, as it is a plain bool written by the thread.
  gate.join();
  EXPECT_FALSE(forced) << "OpenURL waited for the opener to exit";
  EXPECT_TRUE(started);

  const std::string failure = "the link opener exited with status 3 for https://example.org/rate";
  // The opener is reaped during some step; 10000 rounds of at least 1 ms give it ten seconds or
  // more and still end a hopeless wait.
  for (int frame = 0; frame < 10000 && !LogLines().Contains(failure); ++frame) {
    host->Step();
    std::this_thread::sleep_for(1ms);
  }
  EXPECT_TRUE(LogLines().Contains(failure)) << "reaped at a later frame, with its status";
}

}  // namespace
