/*
 * Drives the frame loop through a headless host or by direct RunFrame calls, and checks the order
 * of stages, the fixed physics steps, delayed calls, startup and quit notices, and the limits on
 * the frame time. Hooks and components write to a journal or to counters that are compared after
 * the frames. A default host frame lasts 1/60 s and a physics step 0.02 s, and the expected counts
 * depend on both.
 */
#include <gmock/gmock.h>

#include <limits>

#include "engine/core/Application.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/HeadlessHost.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "tests/support/CleanStartTest.h"

namespace {

using engine::FrameLoop;
using engine::FrameSlot;
using engine::Scene;
using testing::ElementsAre;

class FrameLoopTest : public testsupport::CleanStartTest {
 protected:
  std::vector<std::string> journal;
};

class Ticker : public engine::Component {
 public:
  explicit Ticker(std::vector<std::string>& journal) : _journal(journal) {}

 protected:
  bool TakesEngineUpdate() const override { return true; }
  void Update() override { _journal.push_back("update"); }
  // Start runs before the first Update, and the zero-delay call and the destruction asked for here
  // both fall in that same frame: the journal gets "update", then "invoke", and "destroy" only
  // after the late hooks.
  void Start() override {
    Invoke("Ring", 0.f, [this] { _journal.push_back("invoke"); });
    Scene::Current().Destroy(sceneObject());
  }
  void OnDestroy() override { _journal.push_back("destroy"); }

 private:
  std::vector<std::string>& _journal;
};

TEST_F(FrameLoopTest, OneFrameRunsItsStagesInOrderWhateverTheOrderHooksWereAddedIn) {
  // The frame is as long as one physics step, so the simulation hook runs exactly once. A single
  // frame of 1/60 s would not fill a step, and "simulate" would be missing.
  engine::HeadlessHost host({.frameSeconds = 0.02f});
  const std::pair<FrameSlot, const char*> slots[] = {{FrameSlot::Input, "input"},
                                                     {FrameSlot::UiEvents, "ui"},
                                                     {FrameSlot::PhysicsSimulation, "simulate"},
                                                     {FrameSlot::PhysicsEvents, "triggers"},
                                                     {FrameSlot::Tweens, "tweens"},
                                                     {FrameSlot::Animation, "animation"},
                                                     {FrameSlot::Effects, "effects"},
                                                     {FrameSlot::DebugLineExpiry, "debug lines"},
                                                     {FrameSlot::LateSystems, "late"},
                                                     {FrameSlot::Render, "render"}};
  std::vector<engine::Subscription> hooks;
  // Hooks are added last stage first, so a loop that went by the order of adding would give a
  // reversed journal.
  for (auto it = std::rbegin(slots); it != std::rend(slots); ++it)
    hooks.push_back(
        FrameLoop::AddHook(it->first, [&, n = it->second](float) { journal.push_back(n); }));
  host.Start([&](Scene& s) { s.CreateObject("ticker").AddComponent<Ticker>(journal); });
  host.Step();
  EXPECT_THAT(journal,
              ElementsAre("input", "ui", "simulate", "triggers", "update", "invoke", "tweens",
                          "animation", "effects", "debug lines", "late", "destroy", "render"));
}

TEST_F(FrameLoopTest, AFailingHookIsLoggedAndTheOtherHooksOfItsSlotStillRun) {
  engine::HeadlessHost host;
  host.Start(nullptr);
  int before = 0, after = 0;
  auto first = FrameLoop::AddHook(FrameSlot::Tweens, [&](float) { ++before; });
  auto failing = FrameLoop::AddHook(FrameSlot::Tweens,
                                    [](float) { throw std::runtime_error("tween pass broke"); });
  auto last = FrameLoop::AddHook(FrameSlot::Tweens, [&](float) { ++after; });
  host.Step(10);
  EXPECT_EQ(before, 10);
  EXPECT_EQ(after, 10);
  // One error for each frame: the failing hook stays registered and is called again in the next
  // one.
  EXPECT_EQ(LogLines().Count(engine::LogLevel::Error), 10u);
  EXPECT_TRUE(LogLines().Contains("FrameLoop:: Tweens Unhandled ex:: tween pass broke"));
  EXPECT_THROW(FrameLoop::AddHook(FrameSlot::Render, nullptr), std::invalid_argument);
}

TEST_F(FrameLoopTest, FixedStepsAccumulateAndALongFrameIsCapped) {
  engine::HeadlessHost host;
  host.Start(nullptr);
  int steps = 0;
  auto hook = FrameLoop::AddHook(FrameSlot::PhysicsSimulation, [&](float dt) {
    EXPECT_FLOAT_EQ(dt, 0.02f);
    ++steps;
  });
  host.Step(60);
  // 60 frames of 1/60 s make 1 s, and 1 s / 0.02 s is 50 steps, so time too short for a step must
  // carry over to the next frame.
  EXPECT_EQ(steps, 50);
  EXPECT_EQ(engine::Time::FrameCount(), 60);
  EXPECT_NEAR(engine::Time::GameTime(), 1.f, 1e-4f);

  steps = 0;
  FrameLoop::RunFrame(2.f, 3.0);
  // 1/3 s holds 16.67 steps of 0.02 s, and only whole steps run.
  EXPECT_EQ(steps, 16) << "a 2 s stall runs one third of a second of physics";
  EXPECT_EQ(FrameLoop::PhysicsStepsLastFrame(), 16);
}

TEST_F(FrameLoopTest, StartupHooksRunAroundTheFirstSceneAndQuitSendsFocusThenPause) {
  using engine::Application;
  engine::HeadlessHost host;  // starts every service clean, so hooks come after it
  // Registered before the other stage's hook, so the journal shows that the stage decides the
  // order and not the registration.
  Application::AddStartupHook(engine::StartupStage::AfterFirstScene, "after",
                              [&] { journal.push_back("after"); });
  Application::AddStartupHook(engine::StartupStage::BeforeFirstScene, "before",
                              [&] { journal.push_back("before"); });
  auto focus = Application::FocusChanged().Subscribe(
      [&](bool f) { journal.push_back(f ? "focus" : "focus lost"); });
  auto pause = Application::PauseChanged().Subscribe(
      [&](bool p) { journal.push_back(p ? "paused" : "resumed"); });
  host.Start([&](Scene&) { journal.push_back("compose"); });
  host.Quit();
  // The second call must send nothing more: focus and pause each appear once in the journal.
  host.Quit();
  EXPECT_THAT(journal, ElementsAre("before", "compose", "after", "focus lost", "paused"));
}

TEST_F(FrameLoopTest, DelayedCallsRunInDueOrderAndCanBeCancelled) {
  engine::HeadlessHost host;
  host.Start(nullptr);
  struct Caller : engine::Component {};
  auto& c = Scene::Current().CreateObject("caller").AddComponent<Caller>();
  std::vector<std::pair<char, int>> calls;  // which call, in which frame
  c.Invoke("B", 0.04f, [&] { calls.emplace_back('B', engine::Time::FrameCount()); });
  c.Invoke("A", 0.01f, [&] { calls.emplace_back('A', engine::Time::FrameCount()); });
  c.Invoke("C", 0.01f, [&] { calls.emplace_back('C', engine::Time::FrameCount()); });
  c.CancelInvoke("C");
  host.Step(5);
  // Frames end at about 0.017, 0.033 and 0.05 s, so A, due at 0.01, runs in frame 1 and B, due at
  // 0.04, in frame 3, although B was asked for first.
  EXPECT_THAT(calls, ElementsAre(testing::Pair('A', 1), testing::Pair('B', 3)));
  EXPECT_FALSE(c.IsInvoking("B"));
}

TEST_F(FrameLoopTest, AStillFrameAndTheLongestFrameBothRun) {
  engine::HeadlessHost host;
  host.Start(nullptr);
  const float before = engine::Time::GameTime();
  FrameLoop::RunFrame(0.f, 0.0);
  FrameLoop::RunFrame(FrameLoop::kMaxFrameSeconds, 1.0);
  // The still frame adds nothing and the longest adds its full length: the cap on physics steps
  // does not shorten game time.
  EXPECT_FLOAT_EQ(engine::Time::GameTime() - before, FrameLoop::kMaxFrameSeconds);
}

#ifndef NDEBUG
// NaN compares false with both bounds, so a check that only looks for values below 0 or above the
// limit would let it through; the condition has to require a value inside the range.
TEST(FrameLoopDeathTest, AFrameTimeThatIsNegativeNotANumberOrHugeIsCaught) {
  const float bad[] = {-1e-4f, std::numeric_limits<float>::quiet_NaN(),
                       std::numeric_limits<float>::infinity(),
                       16.7f};  // milliseconds taken for seconds
  for (const float deltaTime : bad)
    EXPECT_DEATH(FrameLoop::RunFrame(deltaTime, 0.0), "the frame time must be 0 to") << deltaTime;
}
#endif

}  // namespace
