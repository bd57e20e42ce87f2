/*
 * Checks the input state that game code reads after injected events have been polled. Injections
 * queue up until the next frame applies them in call order, so tests inject, call Frame() and then
 * read. Down and up last for one frame, while held, the position and the axis persist. The primary
 * pointer is a finger that went down while no primary was held; further fingers appear only in the
 * touch list. Reset() and ResetInputAxes() act immediately and differ in what they forget.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/FrameLoop.h"
#include "engine/input/Input.h"
#include "tests/support/CleanStartTest.h"

namespace {

using engine::Input;

void Frame() { engine::FrameLoop::RunFrame(1.f / 60.f, 0.0); }

// The three flags are compared as one value, and the stream operator lets a failed check print all
// of them. They are not exclusive: a quick tap gives down and up without held.
struct Edges {
  bool down, held, up;
  friend bool operator==(const Edges&, const Edges&) = default;
  friend std::ostream& operator<<(std::ostream& os, const Edges& e) {
    return os << "{down " << e.down << ", held " << e.held << ", up " << e.up << "}";
  }
};

Edges Pointer() { return {Input::PointerDown(), Input::PointerHeld(), Input::PointerUp()}; }

class InputTest : public testsupport::CleanStartTest {};

TEST_F(InputTest, PointerEdgesFollowInjectedPressAcrossFrames) {
  Input::InjectPointerDown({100.f, 200.f});
  EXPECT_EQ(Pointer(), (Edges{false, false, false})) << "injection waits for the next poll";

  Frame();
  EXPECT_EQ(Pointer(), (Edges{true, true, false}));
  EXPECT_EQ(Input::PointerPosition(), glm::vec2(100.f, 200.f));

  Input::InjectPointerMove({110.f, 230.f});
  Frame();
  EXPECT_EQ(Pointer(), (Edges{false, true, false}));
  EXPECT_EQ(Input::PointerPosition(), glm::vec2(110.f, 230.f));

  Frame();
  EXPECT_EQ(Pointer(), (Edges{false, true, false})) << "held without new input";

  Input::InjectPointerUp({120.f, 240.f});
  Frame();
  EXPECT_EQ(Pointer(), (Edges{false, false, true}));
  EXPECT_EQ(Input::PointerPosition(), glm::vec2(120.f, 240.f));

  Frame();
  EXPECT_EQ(Pointer(), (Edges{false, false, false}));
  EXPECT_EQ(Input::PointerPosition(), glm::vec2(120.f, 240.f)) << "last known position stays";
}

// Several injections between two polls, applied in call order.
TEST_F(InputTest, InjectionsWithinOneFrameApplyInOrder) {
  struct Case {
    std::string name;
    std::function<void()> before;  // injected and polled first
    std::function<void()> inject;
    Edges expected;
  };
  const glm::vec2 p{50.f, 60.f};
  // A press while already held is treated as a release followed by a press, so it sets all three
  // flags. A release with nothing down leaves no trace. The lambdas capture p by reference, which
  // is fine as p outlives the table.
  const std::vector<Case> cases = {
      {"press and release",
       [] {},
       [&] {
         Input::InjectPointerDown(p);
         Input::InjectPointerUp(p);
       },
       {true, false, true}},
      {"release and press again",
       [&] { Input::InjectPointerDown(p); },
       [&] {
         Input::InjectPointerUp(p);
         Input::InjectPointerDown(p);
       },
       {true, true, true}},
      {"lost release: a second press",
       [&] { Input::InjectPointerDown(p); },
       [&] { Input::InjectPointerDown(p); },
       {true, true, true}},
      {"release with nothing down",
       [] {},
       [&] { Input::InjectPointerUp(p); },
       {false, false, false}},
  };
  for (const Case& c : cases) {
    // Some cases end with the pointer held, and that must not leak into the next one.
    Input::Reset();
    c.before();
    // Polling the setup on its own lets its down edge expire, so the flags read after the second
    // frame come from inject alone.
    Frame();
    c.inject();
    Frame();
    EXPECT_EQ(Pointer(), c.expected) << c.name;
  }
}

TEST_F(InputTest, HoverMovesThePointerOnlyWhileNothingIsHeld) {
  Input::InjectPointerMove({5.f, 6.f});
  Frame();
  EXPECT_EQ(Input::PointerPosition(), glm::vec2(5.f, 6.f));
  EXPECT_FALSE(Input::PointerHeld());

  Input::SetMultiTouchEnabled(true);
  Input::InjectTouchDown(3, {40.f, 40.f});  // a finger is the primary pointer now
  // Finger 3 holds the primary pointer, so this hover move to (7, 8) must not displace it from
  // (40, 40).
  Input::InjectPointerMove({7.f, 8.f});
  Frame();
  EXPECT_EQ(Input::PointerPosition(), glm::vec2(40.f, 40.f));
}

TEST_F(InputTest, ResetInputAxesForgetsEdgesAxisAndPendingInjection) {
  Input::InjectPointerDown({10.f, 10.f});
  Input::InjectAxis({1.f, 0.f});
  Frame();
  ASSERT_TRUE(Input::PointerDown());
  ASSERT_EQ(Input::Axis(), glm::vec2(1.f, 0.f));

  // Left unpolled on purpose: the reset has to discard queued moves as well as the current edges
  // and axis.
  Input::InjectPointerMove({90.f, 90.f});
  Input::ResetInputAxes();
  EXPECT_EQ(Pointer(), (Edges{false, true, false})) << "the finger is still down";
  EXPECT_EQ(Input::Axis(), glm::vec2(0.f));
  Frame();
  EXPECT_EQ(Input::PointerPosition(), glm::vec2(10.f, 10.f)) << "the pending move was dropped";

  // A pending release is not lost: the pointer must not stay held for good.
  Input::InjectPointerUp({10.f, 10.f});
  // The queued release is applied here without an up edge, which is why all three flags are false
  // even before the next frame.
  Input::ResetInputAxes();
  EXPECT_EQ(Pointer(), (Edges{false, false, false}));
  Frame();
  EXPECT_EQ(Pointer(), (Edges{false, false, false}));
  // A clean down edge with no up shows that the earlier press was really over; had it still been
  // held, this press would also have set up.
  Input::InjectPointerDown({20.f, 20.f});
  Frame();
  EXPECT_EQ(Pointer(), (Edges{true, true, false}));
}

TEST_F(InputTest, AxisIsClampedAndHoldsUntilChanged) {
  Input::InjectAxis({-3.f, 0.5f});
  Frame();
  // Each component is clamped to -1 to 1 by itself. The vector is not normalised: (-1, 0.5) is
  // longer than 1 and stays so.
  EXPECT_EQ(Input::Axis(), glm::vec2(-1.f, 0.5f));
  Frame();
  EXPECT_EQ(Input::Axis(), glm::vec2(-1.f, 0.5f));
  Input::InjectAxis({0.f, 0.f});
  Frame();
  EXPECT_EQ(Input::Axis(), glm::vec2(0.f));
}

TEST_F(InputTest, NonFiniteInjectionIsDroppedWithAWarning) {
  // One bad coordinate is enough to drop the whole event, although y is finite. The warning names
  // InjectTouchDown even though the pointer call was used.
  Input::InjectPointerDown({std::nanf(""), 3.f});
  Frame();
  EXPECT_FALSE(Input::PointerHeld());
  EXPECT_TRUE(LogLines().Contains("InjectTouchDown dropped"));
}

TEST_F(InputTest, MultiTouchSwitchIsTheApplicationsAndGatesSecondFingers) {
  // Input and Application expose the same switch, so the test sets it through one and reads it
  // through the other, in both directions.
  Input::SetMultiTouchEnabled(false);
  EXPECT_FALSE(engine::Application::MultiTouchEnabled());

  Input::InjectTouchDown(1, {10.f, 10.f});
  Input::InjectTouchDown(2, {500.f, 500.f});
  Frame();
  ASSERT_EQ(Input::TouchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).fingerId, 1);

  engine::Application::SetMultiTouchEnabled(true);
  EXPECT_TRUE(Input::MultiTouchEnabled());
  // Finger 2 has to go down again: its first press was ignored while the switch was off and is not
  // remembered.
  Input::InjectTouchDown(2, {500.f, 500.f});
  Frame();
  ASSERT_EQ(Input::TouchCount(), 2);
  EXPECT_FALSE(Input::PointerDown()) << "a second finger does not press the primary pointer";

  // The primary lifts; the second finger stays down but never becomes the pointer.
  Input::InjectTouchUp(1, {12.f, 12.f});
  Input::InjectTouchMove(2, {520.f, 520.f});
  Frame();
  EXPECT_EQ(Pointer(), (Edges{false, false, true}));
  EXPECT_EQ(Input::PointerPosition(), glm::vec2(12.f, 12.f));
  // Finger 1 is still listed at index 0 in the frame it lifts, so finger 2 is at index 1.
  EXPECT_TRUE(Input::GetTouch(1).held);

  // The next finger down while no primary is held takes the pointer over.
  Input::InjectTouchDown(3, {30.f, 30.f});
  Frame();
  EXPECT_EQ(Pointer(), (Edges{true, true, false}));
  EXPECT_EQ(Input::PointerPosition(), glm::vec2(30.f, 30.f));

  // Switching multi-touch off keeps the primary finger only.
  Input::SetMultiTouchEnabled(false);
  Frame();
  // Finger 2 went down before finger 3 but is dropped, because finger 3 is the primary. It is not
  // listed as released either, and finger 3 moves to index 0.
  ASSERT_EQ(Input::TouchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).fingerId, 3);
  EXPECT_THROW(Input::GetTouch(1), std::out_of_range);
}

TEST_F(InputTest, TouchReportsStartAndReleaseFrame) {
  Input::InjectTouchDown(7, {1.f, 2.f});
  Input::InjectTouchMove(7, {4.f, 6.f});
  Frame();
  ASSERT_EQ(Input::TouchCount(), 1);
  const engine::Touch down = Input::GetTouch(0);
  EXPECT_TRUE(down.pressed && down.held && !down.released);
  // Press and move arrive in the same frame, yet the start position keeps the point of the press
  // while the position takes the last move.
  EXPECT_EQ(down.startPosition, glm::vec2(1.f, 2.f));
  EXPECT_EQ(down.position, glm::vec2(4.f, 6.f));

  Input::InjectTouchUp(7, {5.f, 6.f});
  Frame();
  ASSERT_EQ(Input::TouchCount(), 1) << "listed for the frame it came up in";
  EXPECT_TRUE(Input::GetTouch(0).released);
  Frame();
  EXPECT_EQ(Input::TouchCount(), 0);
}

TEST_F(InputTest, FingersBeyondTheLimitAreIgnored) {
  // Needed to reach the limit at all; with the switch off only the first finger would count.
  Input::SetMultiTouchEnabled(true);
  for (int finger = 0; finger < Input::kMaxTouches + 2; ++finger)
    Input::InjectTouchDown(finger, {float(finger), 0.f});
  Frame();
  EXPECT_EQ(Input::TouchCount(), Input::kMaxTouches);
}

TEST_F(InputTest, ResetForgetsEverything) {
  Input::InjectPointerDown({10.f, 10.f});
  Frame();
  Input::InjectPointerUp({10.f, 10.f});
  // Called between the injection and its poll, so the release must vanish without an up edge.
  // Unlike ResetInputAxes(), this also forgets the finger and returns the position to zero.
  Input::Reset();
  Frame();
  EXPECT_EQ(Pointer(), (Edges{false, false, false}));
  EXPECT_EQ(Input::TouchCount(), 0);
  EXPECT_EQ(Input::PointerPosition(), glm::vec2(0.f));
}

}  // namespace
