#include <gtest/gtest.h>

#include <ctime>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/scene/ContentError.h"
#include "app/scene/GameOptions.h"
#include "app/scene/RunningGame.h"
#include "engine/core/Application.h"
#include "engine/core/HeadlessHost.h"
#include "engine/core/Subscription.h"
#include "framework/signals/Hub.h"
#include "game/ui/rateus/UnixClock.h"
#include "tests/support/CleanStartTest.h"
#include "tests/support/ScratchFolder.h"

namespace {

// A host of the test's own making, as a new platform's would be: its frame pump (the headless
// one here) and its clock, noting what the boot asks of it and when.
class ProbeHost final : public engine::Host {
 public:
  ProbeHost(const GameOptions& game, bool virtualClock, std::vector<std::string>& notes)
      : _pump({.seed = game.seed, .dataDir = game.dataDir}),
        _virtualClock(virtualClock),
        _notes(notes) {
    _notes.push_back("host made");
  }

  void Start(const std::function<void(engine::Scene&)>& composeFirstScene) override {
    const std::vector<std::string> hooks = engine::Application::StartupHookNames();
    _notes.push_back("start, the first hook " + (hooks.empty() ? "none" : hooks.front()) + " of " +
                     std::to_string(hooks.size()));
    _pump.Start(composeFirstScene);
  }
  bool VirtualClock() const override { return _virtualClock; }

  engine::HeadlessHost& Pump() { return _pump; }

 private:
  engine::HeadlessHost _pump;
  bool _virtualClock;
  std::vector<std::string>& _notes;
};

class RunningGameTest : public testsupport::CleanStartTest {
 protected:
  // Boots on a ProbeHost; `probe` is set to it.
  std::unique_ptr<RunningGame> Boot(const std::filesystem::path& content, bool virtualClock,
                                    ProbeHost*& probe) {
    GameOptions options{.content = content, .dataDir = _data.Path(), .installFirst = [this] {
                          _notes.push_back("installFirst");
                          engine::Application::AddStartupHook(
                              engine::StartupStage::BeforeFirstScene, "Probe", [] {});
                        }};
    return std::make_unique<RunningGame>(options, [&](const GameOptions& game) {
      auto host = std::make_unique<ProbeHost>(game, virtualClock, _notes);
      probe = host.get();
      return host;
    });
  }

  testsupport::ScratchFolder _data{"knockline-boot"};
  std::vector<std::string> _notes;
};

// On any host, the boot makes the host once the content stands, runs the caller's hooks
// before the game's, composes the scene, and leaves the frames to the host's own pump; the
// rate-us rules' epoch is fixed on a virtual clock only.
TEST_F(RunningGameTest, BootsTheGameOnAnyHostInOneOrder) {
  for (const bool virtualClock : {true, false}) {
    SCOPED_TRACE(virtualClock ? "virtual clock" : "real time");
    _notes.clear();
    ProbeHost* probe = nullptr;
    std::unique_ptr<RunningGame> game = Boot(KNOCKLINE_CONTENT_DIR, virtualClock, probe);
    ASSERT_EQ(_notes.size(), 3u);
    EXPECT_EQ(_notes[0], "host made");
    EXPECT_EQ(_notes[1], "installFirst");
    EXPECT_TRUE(_notes[2].starts_with("start, the first hook Probe of ")) << _notes[2];
    EXPECT_NE(_notes[2], "start, the first hook Probe of 1") << "the game's own hooks are missing";
    ASSERT_NE(game->Scene().levelController, nullptr);

    const std::int64_t now = UnixClock::Now();
    if (virtualClock) {
      EXPECT_EQ(now, GameOptions{}.unixEpoch);
    } else {
      const std::int64_t wall = std::time(nullptr);
      EXPECT_GE(now, wall - 60);
      EXPECT_LE(now, wall + 60);
    }

    int stagesBuilt = 0;
    const engine::Subscription built =
        Hub::LevelGenerationCompleted.Subscribe([&](const LevelMetaData&) { ++stagesBuilt; });
    EXPECT_EQ(stagesBuilt, 0) << "a frame ran before the host pumped one";
    probe->Pump().Step();
    EXPECT_EQ(stagesBuilt, 1);
  }
}

// A broken content folder stops the boot before any host is made, with nothing written.
TEST_F(RunningGameTest, BrokenContentStopsTheBootBeforeAnyHost) {
  const testsupport::ScratchFolder content{"knockline-boot-content"};
  ProbeHost* probe = nullptr;
  EXPECT_THROW(Boot(content.Path(), true, probe), ContentError);
  EXPECT_TRUE(_notes.empty());
  EXPECT_EQ(probe, nullptr);
  EXPECT_TRUE(std::filesystem::is_empty(_data.Path()));
}

}  // namespace
