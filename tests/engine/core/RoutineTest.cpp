/*
 * Runs coroutine routines on a headless host and checks when they resume, when they end and which
 * uses are refused. StartRoutine runs a component's routine up to its first wait, and host.Step
 * then resumes it frame by frame; micro routines wait for their phase instead. The coroutines
 * report through counters and journals that they hold by reference, so these must outlive every
 * resumption. The death tests are built only where NDEBUG is not defined.
 */
#include <gmock/gmock.h>

#include <limits>

#include "engine/core/HeadlessHost.h"
#include "engine/core/MicroRoutines.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "tests/support/CleanStartTest.h"

namespace {

using engine::Routine;
using engine::Scene;
using engine::SceneObject;
using testing::ElementsAre;

// An empty component to start routines on. Its name is part of the log lines expected below, so
// renaming it breaks those tests.
class Host : public engine::Component {};

class RoutineTest : public testsupport::CleanStartTest {
 protected:
  void SetUp() override {
    CleanStartTest::SetUp();
    host.Start(nullptr);
    object = &Scene::Current().CreateObject("runner");
    owner = &object->AddComponent<Host>();
  }
  engine::HeadlessHost host;
  SceneObject* object = nullptr;
  Host* owner = nullptr;
  std::vector<std::string> journal;
};

// Never ends by itself, so the tick count shows exactly when something else ended it.
Routine EveryFrame(int& ticks) {
  for (;;) {
    ++ticks;
    co_await engine::NextFrame{};
  }
}

TEST_F(RoutineTest, RunsAtOnceToItsFirstWaitThenOncePerFrame) {
  int ticks = 0;
  owner->StartRoutine(EveryFrame(ticks));
  EXPECT_EQ(ticks, 1);
  host.Step(3);
  EXPECT_EQ(ticks, 4);
}

Routine WaitSeconds(std::vector<int>& frames) {
  co_await engine::Seconds{0.1f};
  frames.push_back(engine::Time::FrameCount());
}

TEST_F(RoutineTest, SecondsOfGameTimeResumeInTheFirstFrameThatReachesThem) {
  std::vector<int> frames;
  owner->StartRoutine(WaitSeconds(frames));
  // Six frames of 1/60 s make the 0.1 s, so the wait is over in frame 6; the remaining four show
  // that it is recorded once.
  host.Step(10);
  EXPECT_THAT(frames, ElementsAre(6)) << "0.1 s at 1/60 s per frame";
}

Routine Phases(std::vector<std::string>& journal) {
  co_await engine::NextPhysicsStep{};
  journal.push_back("step" + std::to_string(engine::Time::FrameCount()));
  co_await engine::NextFrame{};
  journal.push_back("frame" + std::to_string(engine::Time::FrameCount()));
  co_await engine::EndOfFrame{};
  journal.push_back("end" + std::to_string(engine::Time::FrameCount()));
}

TEST_F(RoutineTest, EachWaitKindResumesAtItsPlaceInTheFrame) {
  owner->StartRoutine(Phases(journal));
  host.Step(3);
  // 1/60 s frames reach the first 0.02 s step in frame 2.
  EXPECT_THAT(journal, ElementsAre("step2", "frame2", "end2"));
}

TEST_F(RoutineTest, EndsWhenItsObjectIsDeactivatedOrDestroyed) {
  int ticks = 0;
  owner->StartRoutine(EveryFrame(ticks));
  // The one tick so far came from the start itself. Deactivating ends the routine rather than
  // pausing it, so neither pair of frames adds to it.
  object->SetActive(false);
  host.Step(2);
  object->SetActive(true);
  host.Step(2);
  EXPECT_EQ(ticks, 1) << "reactivation does not bring it back";

  owner->StartRoutine(EveryFrame(ticks));
  Scene::Current().Destroy(*object);
  // The count goes from 1 to 2 at the new start and to 3 in the first of these frames; the other
  // two add nothing.
  host.Step(3);
  EXPECT_EQ(ticks, 3) << "it still runs in the frame its object is destroyed in, never after";
}

TEST_F(RoutineTest, StartingOnAnInactiveObjectIsRefusedWithAnError) {
  int ticks = 0;
  object->SetActive(false);
  // The refusal comes before the body runs, which is why ticks stays 0 although a start normally
  // runs to the first wait.
  const engine::RoutineHandle handle = owner->StartRoutine(EveryFrame(ticks));
  EXPECT_FALSE(handle);
  EXPECT_EQ(ticks, 0);
  EXPECT_TRUE(LogLines().Contains("Host:: A routine cannot start"));
}

// The handle comes by reference because the first tick runs inside StartRoutine, before the caller
// has assigned the result. By the second tick self is set, so that is the earliest the routine can
// stop itself.
Routine StopsItself(Host& owner, engine::RoutineHandle& self, int& ticks) {
  for (;;) {
    // Stopping does not cut the running body short: it goes on to the co_await below and is not
    // resumed from there.
    if (++ticks == 2) owner.StopRoutine(self);
    co_await engine::NextFrame{};
  }
}

Routine Fails() {
  // Waiting first makes the exception surface in a later frame, inside host.Step, instead of
  // during StartRoutine.
  co_await engine::NextFrame{};
  throw std::runtime_error("broken routine");
}

TEST_F(RoutineTest, StopsItselfOrFailsWithoutHarm) {
  int ticks = 0;
  engine::RoutineHandle self;
  self = owner->StartRoutine(StopsItself(*owner, self, ticks));
  owner->StartRoutine(Fails());
  host.Step(4);
  EXPECT_EQ(ticks, 2);
  EXPECT_EQ(LogLines().Count(engine::LogLevel::Error), 1u);
  EXPECT_TRUE(LogLines().Contains("Routine:: Unhandled ex:: broken routine in Host"));
}

// The tag is taken by value so that the coroutine keeps its own copy; a reference would dangle
// once the temporary made from the caller's literal is gone.
Routine Micro(std::vector<std::string>& journal, std::string tag) {
  for (;;) {
    journal.push_back(tag + std::to_string(engine::Time::FrameCount()));
    co_await engine::Seconds{100.f};  // any wait resumes at the phase's next run
  }
}

TEST_F(RoutineTest, MicroRoutinesRunFromTheirPhasesNextRunAndInFrameOrder) {
  using engine::MicroPhase;
  // Late is started first on purpose: the journal must follow the order of phases in a frame, not
  // the order of starting.
  const auto late = engine::MicroRoutines::Start(MicroPhase::Late, Micro(journal, "late"));
  engine::MicroRoutines::Start(MicroPhase::Frame, Micro(journal, "frame"));
  engine::MicroRoutines::Start(MicroPhase::PhysicsStep, Micro(journal, "step"));
  EXPECT_TRUE(journal.empty());
  host.Step(2);
  // Frame 1 has no physics step because 1/60 s is short of 0.02 s. Frame 2 reaches 0.033 s and
  // frame 3 reaches 0.05 s, past the second step at 0.04 s, hence step3 below.
  EXPECT_THAT(journal, ElementsAre("frame1", "late1", "step2", "frame2", "late2"));
  engine::MicroRoutines::Stop(late);
  EXPECT_FALSE(engine::MicroRoutines::IsRunning(late));
  journal.clear();
  host.Step();
  EXPECT_THAT(journal, ElementsAre("step3", "frame3"));
}

#ifndef NDEBUG
using RoutineDeathTest = RoutineTest;

Routine WaitsNotANumber() { co_await engine::Seconds{std::numeric_limits<float>::quiet_NaN()}; }

// Neither would ever come due; a queued call also keeps the calls due after it from running.
TEST_F(RoutineDeathTest, AWaitOrADelayThatIsNotANumberIsCaught) {
  // The wait is the routine's first statement, so the check is hit within StartRoutine and needs
  // no frame.
  EXPECT_DEATH(owner->StartRoutine(WaitsNotANumber()), "Seconds: the wait is not a number");
  EXPECT_DEATH(owner->Invoke("Ring", std::numeric_limits<float>::quiet_NaN(), [] {}),
               "Invoke: the delay is not a number");
}

TEST_F(RoutineDeathTest, StoppingAnotherComponentsRoutineIsCaughtAndAStaleHandleIsHarmless) {
  int ticks = 0;
  const engine::RoutineHandle handle = owner->StartRoutine(EveryFrame(ticks));
  Host& other = object->AddComponent<Host>();
  // EXPECT_DEATH runs its statement in a child process, so in this one the routine is still
  // running and its owner can stop it next.
  EXPECT_DEATH(other.StopRoutine(handle), "the routine belongs to another component");
  owner->StopRoutine(handle);
  other.StopRoutine(handle);  // finished: nobody's any more
  host.Step();
  EXPECT_EQ(ticks, 1);
}
#endif

}  // namespace
