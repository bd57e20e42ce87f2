/*
 * Pins down how the frame, second, fixed and late update lists behave: their deltas, order,
 * buffering of starts and stops, failures and destruction. A probe implements all four kinds and
 * records each delta, with hooks to act or throw inside a callback. Most tests register probes,
 * step a headless host and compare call counts. Frames last 1/60 s unless a test sets otherwise,
 * while physics steps last 0.02 s, so the fixed count differs from the others. Starting or
 * stopping only files a request, which the next pass applies.
 */
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Scene.h"
#include "framework/update/ITickUpdatable.h"
#include "framework/update/UpdateSystem.h"
#include "framework/update/UpdateSystemExt.h"
#include "tests/framework/update/UpdateHostTest.h"

namespace {

// The values index the probe's arrays and the name table, so those must keep this order; the last
// one is just their size.
enum Kind { kFrame, kSecond, kFixed, kLate, kKindCount };
constexpr const char* kKindNames[kKindCount] = {"frame", "second", "fixed", "late"};

// Implements every per-frame kind and records the delta of each call.
class Probe : public IUpdatable,
              public ISecondUpdatable,
              public IFixedUpdatable,
              public ILateUpdatable {
 public:
  std::array<std::vector<float>, kKindCount> calls;
  std::array<std::function<void()>, kKindCount> onCall;  // runs inside the callback
  std::array<bool, kKindCount> fails{};

  void OnSystemUpdate(float dt) override { Record(kFrame, dt); }
  void OnSystemSecondUpdate(float dt) override { Record(kSecond, dt); }
  void OnSystemFixedUpdate(float dt) override { Record(kFixed, dt); }
  void OnSystemLateUpdate(float dt) override { Record(kLate, dt); }

  std::size_t Count(Kind kind) const { return calls[kind].size(); }
  void Forget() {
    for (auto& c : calls) c.clear();
  }

 private:
  // The delta is stored first, so a call that throws still counts. The hook runs before the throw,
  // so a probe can both act and fail.
  void Record(Kind kind, float dt) {
    calls[kind].push_back(dt);
    if (onCall[kind]) onCall[kind]();
    if (fails[kind]) throw std::runtime_error("probe failed");
  }
};

// The default branch stands for kLate, which leaves no path without a return.
void Start(Probe& probe, Kind kind) {
  switch (kind) {
    case kFrame:
      return UpdateSystemExt::StartUpdate(probe);
    case kSecond:
      return UpdateSystemExt::StartSecondUpdate(probe);
    case kFixed:
      return UpdateSystemExt::StartFixedUpdate(probe);
    default:
      return UpdateSystemExt::StartLateUpdate(probe);
  }
}

void Stop(Probe& probe, Kind kind) {
  switch (kind) {
    case kFrame:
      return UpdateSystemExt::StopUpdate(probe);
    case kSecond:
      return UpdateSystemExt::StopSecondUpdate(probe);
    case kFixed:
      return UpdateSystemExt::StopFixedUpdate(probe);
    default:
      return UpdateSystemExt::StopLateUpdate(probe);
  }
}

// Selects the IAnyUpdatable overloads, which start or stop every kind the object implements.
IAnyUpdatable& Any(Probe& probe) { return static_cast<IUpdatable&>(probe); }

using UpdateSystemTest = UpdateHostTest;

TEST_F(UpdateSystemTest, EmptyPassesStillAdvanceTimeTotal) {
  StartHost();
  Host().Step(3);
  // Nothing is registered, yet three frames must add 3/60 = 0.05 s.
  EXPECT_NEAR(UpdateSystem::TimeTotal(), 3.f / 60.f, 1e-6f);
}

// Also shows that registrations made before the systems start join at the first pass.
TEST_F(UpdateSystemTest, TimeScaleScalesTheDeltaOfEveryListAndTimeTotal) {
  for (float scale : {0.f, 1.f, 2.f}) {
    SCOPED_TRACE(scale);
    // A new host for each scale makes the total start from zero again; it must come before the
    // probe is registered.
    UseHost({});
    Probe probe;
    UpdateSystemExt::StartAllUpdates(Any(probe));
    UpdateSystem::SetTimeScale(scale);
    StartHost();
    Host().Step(6);  // 0.1 s: five physics steps
    for (Kind kind : {kFrame, kSecond, kLate}) {
      SCOPED_TRACE(kKindNames[kind]);
      ASSERT_EQ(probe.Count(kind), 6u);
      for (float dt : probe.calls[kind]) EXPECT_FLOAT_EQ(dt, scale / 60.f);
    }
    ASSERT_EQ(probe.Count(kFixed), 5u);
    for (float dt : probe.calls[kFixed]) EXPECT_FLOAT_EQ(dt, 0.02f * scale);
    // At scale 2, for example, six frames of 2/60 s add up to 0.2 s. The physics deltas of 0.04 s
    // are not added on top.
    EXPECT_NEAR(UpdateSystem::TimeTotal(), 0.1f * scale, 1e-5f);
    // The probe dies at the end of this iteration, and one destroyed while registered would log an
    // error.
    UpdateSystemExt::StopAllUpdates(Any(probe));
  }
}

TEST_F(UpdateSystemTest, PhysicsStepDeltaIsTheFixedStepWhateverTheFrameRate) {
  for (float frameSeconds : {1.f / 30.f, 1.f / 60.f, 1.f / 144.f}) {
    SCOPED_TRACE(frameSeconds);
    UseHost({.frameSeconds = frameSeconds});
    Probe probe;
    Start(probe, kFixed);
    StartHost();
    Host().RunFor(1.f);
    // One second holds 50 steps of 0.02 s; one step of slack covers rounding at the boundary for
    // frame times that do not divide evenly.
    EXPECT_NEAR(static_cast<double>(probe.Count(kFixed)), 50.0, 1.0);
    for (float dt : probe.calls[kFixed]) EXPECT_FLOAT_EQ(dt, 0.02f);
    Stop(probe, kFixed);
  }
}

TEST_F(UpdateSystemTest, PhysicsStepsComeFirstThenFrameSecondAndLateListsInInsertionOrder) {
  UseHost({.frameSeconds = 0.02f});  // one physics step per frame
  std::vector<std::string> journal;
  Probe first, second;
  // The kind is captured by value because each hook outlives its loop iteration; the journal is
  // shared by reference so that both probes write into one sequence.
  for (Kind kind : {kFrame, kSecond, kFixed, kLate}) {
    first.onCall[kind] = [&journal, kind] {
      journal.push_back(std::string(kKindNames[kind]) + "1");
    };
    second.onCall[kind] = [&journal, kind] {
      journal.push_back(std::string(kKindNames[kind]) + "2");
    };
  }
  UpdateSystemExt::StartAllUpdates(Any(first));
  UpdateSystemExt::StartAllUpdates(Any(second));
  StartHost();
  Host().Step(1);
  EXPECT_EQ(journal, (std::vector<std::string>{"fixed1", "fixed2", "frame1", "frame2", "second1",
                                               "second2", "late1", "late2"}));
  UpdateSystemExt::StopAllUpdates(Any(first));
  UpdateSystemExt::StopAllUpdates(Any(second));
}

TEST_F(UpdateSystemTest, TheLastRequestBeforeAPassWins) {
  struct Case {
    const char* name;
    bool runningBefore;
    // Applied in order with no frame between them, so all of them reach the same pass.
    std::vector<bool> requests;  // true: start, false: stop
    std::size_t callsInNextTwoFrames;
  };
  const Case cases[] = {
      {"start then stop", false, {true, false}, 0},
      {"stop then start keeps it without a gap", true, {false, true}, 2},
      {"start twice registers once", false, {true, true}, 2},
      {"stop of a never started one is harmless", false, {false}, 0},
      {"stop", true, {false}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    UseHost({});
    StartHost();
    Probe probe;
    // The extra frame moves the probe from the buffer into the list, and Forget drops that call,
    // so only the two frames after the requests are counted.
    if (c.runningBefore) {
      Start(probe, kFrame);
      Host().Step(1);
      probe.Forget();
    }
    for (bool start : c.requests) start ? Start(probe, kFrame) : Stop(probe, kFrame);
    Host().Step(2);
    EXPECT_EQ(probe.Count(kFrame), c.callsInNextTwoFrames);
    // Some cases stop a probe that is already out, which must do no harm. The frame that follows
    // applies the removal before the probe is destroyed, so no error may be logged.
    Stop(probe, kFrame);
    Host().Step(1);
    EXPECT_EQ(LogLines().Count(engine::LogLevel::Error), 0u);
  }
}

TEST_F(UpdateSystemTest, RequestsMadeDuringAPassTakeEffectAtTheNextPass) {
  StartHost();
  Probe stopper, later, started;
  Start(stopper, kFrame);
  Start(later, kFrame);
  // In the first pass both stopped probes still run once, though one was stopped before its turn,
  // and the new one waits. In the second pass only the new one runs.
  stopper.onCall[kFrame] = [&] {
    Stop(later, kFrame);  // not yet visited in this pass
    Start(started, kFrame);
    Stop(stopper, kFrame);  // itself
  };
  Host().Step(1);
  EXPECT_EQ(stopper.Count(kFrame), 1u);
  EXPECT_EQ(later.Count(kFrame), 1u);
  EXPECT_EQ(started.Count(kFrame), 0u);
  Host().Step(1);
  EXPECT_EQ(stopper.Count(kFrame), 1u);
  EXPECT_EQ(later.Count(kFrame), 1u);
  EXPECT_EQ(started.Count(kFrame), 1u);
  Stop(started, kFrame);
}

TEST_F(UpdateSystemTest, AFailingCallbackIsLoggedOnceAndLeavesItsListAtTheNextPass) {
  // Indexed by kind: the second list reports under the same prefix as the frame list.
  const std::array<const char*, kKindCount> prefixes = {
      "[Update] Unhandled ex:: ", "[Update] Unhandled ex:: ", "[FixedUpdate] Unhandled ex:: ",
      "[LateUpdate] Unhandled ex:: "};
  for (Kind kind : {kFrame, kSecond, kFixed, kLate}) {
    SCOPED_TRACE(kKindNames[kind]);
    UseHost({});
    // Clears the lines of the previous kind, so that the count of exactly one error holds for each
    // kind alone.
    LogLines().Clear();
    Probe failing, healthy;
    failing.fails[kind] = true;
    Start(failing, kind);  // walked first, so the healthy one comes after it in each pass
    Start(healthy, kind);
    StartHost();
    Host().Step(6);  // six frames, five physics steps
    const std::size_t passes = kind == kFixed ? 5u : 6u;
    // The failing probe is called in the first pass only, while the healthy one behind it misses
    // no pass, the failing one included.
    EXPECT_EQ(failing.Count(kind), 1u);
    EXPECT_EQ(healthy.Count(kind), passes);
    ASSERT_EQ(LogLines().Count(engine::LogLevel::Error), 1u);
    EXPECT_EQ(LogLines().Entries().back().message,
              std::string(prefixes[kind]) + "probe failed Stack: ");

    // Started again, it is served again.
    failing.fails[kind] = false;
    Start(failing, kind);
    // Six more frames bring as many passes as before. For the fixed kind that is 1 + 5 = 6 calls
    // in total, for the others 1 + 6 = 7.
    Host().Step(6);
    EXPECT_EQ(failing.Count(kind), 1u + passes);
    Stop(failing, kind);
    Stop(healthy, kind);
  }
}

TEST_F(UpdateSystemTest, InstallingTwiceStillRunsOnePassPerFrame) {
  Probe probe;
  Start(probe, kFrame);
  // StartHost installs the systems again, so a second set of passes would show up as four calls in
  // two frames.
  InstallUpdateSystems();
  StartHost();
  Host().Step(2);
  EXPECT_EQ(probe.Count(kFrame), 2u);
  Stop(probe, kFrame);
}

// A component of every kind, which stops its updates when disabled, as game components do.
class ProbeComponent final : public engine::Component, public Probe, public ITickUpdatable {
 public:
  int ticks = 0;
  // The wait always reads zero and writes to it are ignored, so the component is due for a tick in
  // every frame.
  float TimeBeforeTickUpdate() const override { return 0.f; }
  void SetTimeBeforeTickUpdate(float) override {}
  float UpdateTickRate() const override { return 0.f; }
  void OnSystemTickUpdate(float) override { ++ticks; }

 protected:
  // The cast picks the overload that covers the second and tick kinds too, so nothing stays
  // registered when the object is destroyed.
  void OnDisable() override { UpdateSystemExt::StopAllUpdates(static_cast<IAnyUpdatable&>(*this)); }
};

TEST_F(UpdateSystemTest, TheComponentOverloadCoversFramePhysicsStepAndLateOnly) {
  StartHost();
  auto& object = engine::Scene::Current().CreateObject("probe");
  auto& component = object.AddComponent<ProbeComponent>();

  // Passed as a component, the object gets three of its five kinds; the second and tick counts
  // must stay at zero.
  UpdateSystemExt::StartAllUpdates(component);
  Host().Step(3);  // 0.05 s: two physics steps
  EXPECT_EQ(component.Count(kFrame), 3u);
  EXPECT_EQ(component.Count(kFixed), 2u);
  EXPECT_EQ(component.Count(kLate), 3u);
  EXPECT_EQ(component.Count(kSecond), 0u);
  EXPECT_EQ(component.ticks, 0);

  UpdateSystemExt::StopAllUpdates(component);
  component.Forget();
  Host().Step(3);
  EXPECT_EQ(component.Count(kFrame) + component.Count(kFixed) + component.Count(kLate), 0u);

  // Through an IAnyUpdatable reference every kind starts.
  UpdateSystemExt::StartAllUpdates(static_cast<IAnyUpdatable&>(component));
  Host().Step(3);
  // How many physics steps fall into these three frames depends on time left over from earlier
  // ones, so only a lower bound is checked.
  for (Kind kind : {kFrame, kSecond, kFixed, kLate}) EXPECT_GT(component.Count(kind), 0u);
  EXPECT_EQ(component.ticks, 3);

  // Stopped in OnDisable, destroying it is clean and ends its calls.
  int framesAfterDestroy = 0;
  // Counts into a local variable because the component, with its own call lists, is freed before
  // the result is read.
  component.onCall[kFrame] = [&framesAfterDestroy] { ++framesAfterDestroy; };
  engine::Destroy(object);
  Host().Step(1);  // still called in this frame; freed at its end
  Host().Step(2);
  EXPECT_EQ(framesAfterDestroy, 1);
  EXPECT_EQ(engine::Scene::Current().FindRoot("probe"), nullptr);
  EXPECT_EQ(LogLines().Count(engine::LogLevel::Error), 0u);
}

TEST_F(UpdateSystemTest, DestroyingAStartedUpdatableDropsItWithAnErrorLinePerKind) {
  StartHost();
  auto running = std::make_unique<Probe>();
  UpdateSystemExt::StartAllUpdates(Any(*running));
  Host().Step(1);
  auto pending = std::make_unique<Probe>();  // only in the insert buffer
  Start(*pending, kLate);
  auto stopped = std::make_unique<Probe>();  // stopped properly, removal still pending
  Start(*stopped, kFrame);
  Host().Step(1);
  Stop(*stopped, kFrame);

  running.reset();
  pending.reset();
  stopped.reset();
  Host().Step(2);  // would touch freed memory if the lists kept them

  // The running probe gives four lines, one per kind, and the pending one gives a single late
  // line. The stopped one gives none, since its stop request was already made: 4 + 1 + 0 = 5.
  ASSERT_EQ(LogLines().Count(engine::LogLevel::Error), 5u);
  for (const char* kind :
       {"An IUpdatable ", "An ISecondUpdatable ", "An IFixedUpdatable ", "An ILateUpdatable "})
    EXPECT_TRUE(LogLines().Contains(kind)) << kind;
  EXPECT_TRUE(LogLines().Contains(
      "UpdateSystem:: An ILateUpdatable was destroyed while still registered; its updates were "
      "dropped. Stop updates no later than OnDisable/OnDestroy."));
}

TEST_F(UpdateSystemTest, AMemberDestroyedDuringAPassIsNotCalledAfterwards) {
  StartHost();
  Probe destroyer;
  auto victim = std::make_unique<Probe>();
  Start(destroyer, kFrame);
  Start(*victim, kFrame);
  // The destroyer comes first in the list, so the victim dies before its turn in the first pass.
  // In the second pass the pointer is already null and the reset does nothing.
  destroyer.onCall[kFrame] = [&] { victim.reset(); };
  Host().Step(2);
  EXPECT_EQ(destroyer.Count(kFrame), 2u);
  // The victim was registered for one kind only, hence a single line.
  EXPECT_EQ(LogLines().Count(engine::LogLevel::Error), 1u);
  Stop(destroyer, kFrame);
}

}  // namespace
