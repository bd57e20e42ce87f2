/*
 * Checks how debug options are registered, found by name and dropped again. A container adds its
 * options in its constructor, the panel holds containers through shared pointers, and Call looks
 * through them for the one option that matches. Handlers append to the fixture's list, so a
 * refused call can be seen to have run nothing.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/StaticServices.h"
#include "engine/debug/DebugPanel.h"
#include "tests/support/CleanStartTest.h"

namespace {

class Options final : public engine::DebugOptionsContainer {
 public:
  // The handlers keep a reference to the list, which must outlive the container, and their own
  // copy of the tag. The tag tells two containers with the same options apart.
  explicit Options(std::vector<std::string>& calls, std::string tag = "") {
    AddOption("Cheats", "Win", [&calls, tag] { calls.push_back("Win" + tag); });
    AddOption("Cheats", "Lose", [&calls, tag] { calls.push_back("Lose" + tag); });
    AddOption("+ Time", "Skip", [&calls, tag] { calls.push_back("Skip" + tag); });
  }
  // Repeats a category and name that the constructor has already added.
  void AddAgain() {
    AddOption("Cheats", "Win", [] {});
  }
};

class DebugPanelTest : public testsupport::CleanStartTest {
 protected:
  std::vector<std::string> calls;
};

TEST_F(DebugPanelTest, CallsAnOptionByItsNameOrByCategoryAndName) {
  engine::DebugPanel::AddOptions(std::make_shared<Options>(calls));
  engine::DebugPanel::Call("Win");
  engine::DebugPanel::Call("+ Time/Skip");
  EXPECT_EQ(calls, (std::vector<std::string>{"Win", "Skip"}));
  // Categories come in the order in which they were first added, and "Cheats" is listed once
  // although it has two options.
  EXPECT_EQ(engine::DebugPanel::Categories(), (std::vector<std::string>{"Cheats", "+ Time"}));
}

TEST_F(DebugPanelTest, UnknownOrAmbiguousNamesAreRefusedNamingThemAndRunNothing) {
  engine::DebugPanel::AddOptions(std::make_shared<Options>(calls, "1"));
  engine::DebugPanel::AddOptions(std::make_shared<Options>(calls, "2"));
  try {
    engine::DebugPanel::Call("Draw");
    FAIL() << "an unknown option ran";
  } catch (const std::invalid_argument& e) {
    EXPECT_NE(std::string(e.what()).find("'Draw'"), std::string::npos) << e.what();
    // The message must also list an option that does exist, not just the unknown name.
    EXPECT_NE(std::string(e.what()).find("Cheats/Win"), std::string::npos) << e.what();
  }
  EXPECT_THROW(engine::DebugPanel::Call("Win"), std::invalid_argument);  // in both containers
  // A category followed by an empty name does not stand for the options in that category.
  EXPECT_THROW(engine::DebugPanel::Call("Cheats/"), std::invalid_argument);
  EXPECT_TRUE(calls.empty());
}

TEST_F(DebugPanelTest, ContainersStayUntilRemovedOrTheCleanStart) {
  auto options = std::make_shared<Options>(calls);
  engine::DebugPanel::AddOptions(options);
  engine::DebugPanel::AddOptions(options);  // kept once
  EXPECT_EQ(engine::DebugPanel::Containers().size(), 1u);
  engine::DebugPanel::RemoveOptions(*options);
  EXPECT_THROW(engine::DebugPanel::Call("Win"), std::invalid_argument);

  engine::DebugPanel::AddOptions(options);
  // The container goes even though the test still holds its own pointer to it.
  engine::ResetStaticServices();
  EXPECT_TRUE(engine::DebugPanel::Containers().empty());
}

TEST_F(DebugPanelTest, AContainerRefusesTheSameOptionTwice) {
  Options options(calls);
  EXPECT_THROW(options.AddAgain(), std::logic_error);
}

}  // namespace
