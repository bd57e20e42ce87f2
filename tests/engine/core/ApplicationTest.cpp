#include <gmock/gmock.h>

#include "engine/core/Application.h"
#include "tests/support/CleanStartTest.h"

namespace {

using engine::Application;

class ApplicationTest : public testsupport::CleanStartTest {};

TEST_F(ApplicationTest, OnlyPlainWebAndStoreLinksReachTheOpener) {
  std::vector<std::string> opened;
  Application::SetUrlOpener([&](std::string_view url) {
    opened.emplace_back(url);
    return true;
  });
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
  EXPECT_EQ(LogLines().Count(engine::LogLevel::Warning), 6u);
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
  Application::SetPersistentDataPath("/tmp/elsewhere");
  EXPECT_EQ(Application::PersistentDataPath(), std::filesystem::path("/tmp/elsewhere"));
  ::unsetenv("XDG_DATA_HOME");
}

}  // namespace
