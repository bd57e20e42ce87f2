/*
 * Feeds hand-made SDL events to WindowEventRouter and checks where each one ends up. Game input is
 * seen through the injection observer, focus and pause through the application's events, and the
 * rest through the RoutedEvent that Route returns. The flag passed with each event tells the
 * router whether the overlay wants the pointer at that moment. The router keeps state between
 * calls, such as held keys, finger slots and who owns a press, so the order of the events matters
 * in each test.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Application.h"
#include "engine/input/Input.h"
#include "engine/window/WindowEventRouter.h"
#include "tests/support/CleanStartTest.h"

namespace {

using engine::InputEvent;
using Kind = engine::InputEvent::Kind;

// SDL events are plain values: the router is driven without a window or SDL_Init.
SDL_Event Mouse(Uint32 type, int x, int y, Uint32 which = 0) {
  // SDL_Event is a union, so it is zeroed first and then filled through the member that matches
  // its type: `motion` for moves, `button` for presses and releases.
  SDL_Event e{};
  e.type = type;
  if (type == SDL_MOUSEMOTION) {
    e.motion.x = x;
    e.motion.y = y;
    e.motion.which = which;
  } else {
    e.button.x = x;
    e.button.y = y;
    e.button.which = which;
    e.button.button = SDL_BUTTON_LEFT;
  }
  return e;
}

SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
  SDL_Event e{};
  e.type = type;
  // SDL gives finger positions as fractions of the window, 0 to 1, not as points.
  e.tfinger.fingerId = id;
  e.tfinger.x = x;
  e.tfinger.y = y;
  return e;
}

SDL_Event Key(Uint32 type, SDL_Keycode key, Uint8 repeat = 0) {
  SDL_Event e{};
  e.type = type;
  e.key.keysym.sym = key;
  // Non-zero marks a key-down that the system generated because the key is being held.
  e.key.repeat = repeat;
  return e;
}

SDL_Event Window(Uint8 event) {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = event;
  return e;
}

// Records what the router sends out, in order, so that a test can compare whole sequences; an
// event too many fails as surely as a missing one.
class WindowEventRouterTest : public testsupport::CleanStartTest {
 protected:
  void SetUp() override {
    CleanStartTest::SetUp();
    engine::Input::SetInjectionObserver([this](const InputEvent& e) { injected.push_back(e); });
    _focus = engine::Application::FocusChanged().Subscribe(
        [this](const bool& f) { focus.push_back(f); });
    _pause = engine::Application::PauseChanged().Subscribe(
        [this](const bool& p) { pause.push_back(p); });
    // 100 x 200 points on as many pixels: x stays as it is and y becomes 199 - y.
    router.SetMapping({{100, 200}, {100, 200}});
  }

  engine::WindowEventRouter router;
  std::vector<InputEvent> injected;
  std::vector<bool> focus, pause;

 private:
  // Declared after the vectors that the callbacks write to, so the subscriptions are destroyed
  // before them.
  engine::Subscription _focus, _pause;
};

TEST_F(WindowEventRouterTest, TheMouseDragsThePointerInScreenPixels) {
  router.Route(Mouse(SDL_MOUSEBUTTONDOWN, 10, 0), false);
  router.Route(Mouse(SDL_MOUSEMOTION, 20, 100), false);
  const engine::RoutedEvent up = router.Route(Mouse(SDL_MOUSEBUTTONUP, 30, 199), false);
  // The mouse is pointer 0. Its rows 0, 100 and 199 from the top become 199, 99 and 0 from the
  // bottom.
  EXPECT_THAT(injected, testing::ElementsAre(InputEvent{Kind::Down, 0, {10, 199}},
                                             InputEvent{Kind::Move, 0, {20, 99}},
                                             InputEvent{Kind::Up, 0, {30, 0}}));
  // `overlayButton` says that the event changed the button, `overlayDown` which way; a release
  // sets the first and not the second.
  EXPECT_TRUE(up.overlayButton);
  EXPECT_FALSE(up.overlayDown);
  EXPECT_EQ(up.overlayPosition, glm::vec2(30, 199)) << "the overlay counts from the top";
}

// A press that starts on the debug panel is the panel's, drag and release included, even when
// the drag leaves the panel; the next press outside is the game's again.
TEST_F(WindowEventRouterTest, APressOnTheOverlayNeverReachesTheGame) {
  // The flag counts at the press. The move and release that follow pass false and still must not
  // reach the game, because it never saw the press.
  const engine::RoutedEvent down = router.Route(Mouse(SDL_MOUSEBUTTONDOWN, 10, 10), true);
  router.Route(Mouse(SDL_MOUSEMOTION, 50, 50), false);
  router.Route(Mouse(SDL_MOUSEBUTTONUP, 50, 50), false);
  EXPECT_TRUE(down.overlayButton && down.overlayDown);
  EXPECT_THAT(injected, testing::IsEmpty());

  router.Route(Mouse(SDL_MOUSEBUTTONDOWN, 60, 60), false);
  router.Route(Mouse(SDL_MOUSEBUTTONUP, 60, 60), true);  // released over the panel: still ours
  EXPECT_THAT(injected, testing::ElementsAre(InputEvent{Kind::Down, 0, {60, 139}},
                                             InputEvent{Kind::Up, 0, {60, 139}}));
}

TEST_F(WindowEventRouterTest, FingersAreTheirOwnAndTheirMouseEchoesAreDropped) {
  // Finger 777 takes pointer 1 and finger 12 takes pointer 2, as 0 belongs to the mouse. Half of
  // 100 x 200 is (50, 100), which is (50, 99) from the bottom.
  router.Route(Finger(SDL_FINGERDOWN, 777, 0.5f, 0.5f), false);
  // SDL also reports touches as mouse events marked SDL_TOUCH_MOUSEID. Passed on, this one would
  // appear as an extra press of pointer 0.
  router.Route(Mouse(SDL_MOUSEBUTTONDOWN, 50, 100, SDL_TOUCH_MOUSEID), false);
  router.Route(Finger(SDL_FINGERDOWN, 12, 0.f, 0.f), false);
  // The fraction 1 would land at x = 100, one past the last column, so it is clamped to 99; y ends
  // at 0.
  router.Route(Finger(SDL_FINGERMOTION, 777, 1.f, 1.f), false);
  router.Route(Finger(SDL_FINGERUP, 777, 1.f, 1.f), false);
  router.Route(Finger(SDL_FINGERUP, 999, 1.f, 1.f), false);    // never went down: nothing
  // 777 has released pointer 1, so the new finger gets 1 and not 3, while finger 12 still holds 2.
  router.Route(Finger(SDL_FINGERDOWN, 555, 0.f, 1.f), false);  // takes the freed slot
  EXPECT_THAT(injected, testing::ElementsAre(
                            InputEvent{Kind::Down, 1, {50, 99}},
                            InputEvent{Kind::Down, 2, {0, 199}}, InputEvent{Kind::Move, 1, {99, 0}},
                            InputEvent{Kind::Up, 1, {99, 0}}, InputEvent{Kind::Down, 1, {0, 0}}));
}

TEST_F(WindowEventRouterTest, ArrowKeysHoldTheAxisAndF1TogglesThePanelOnce) {
  // The axis is the sum of the held arrows, sent when it changes: right gives (1, 0), up makes it
  // (1, 1), left cancels right to (0, 1), and letting go of right leaves (-1, 1).
  router.Route(Key(SDL_KEYDOWN, SDLK_RIGHT), false);
  router.Route(Key(SDL_KEYDOWN, SDLK_RIGHT, 1), false);  // repeat: no new value
  router.Route(Key(SDL_KEYDOWN, SDLK_UP), false);
  router.Route(Key(SDL_KEYDOWN, SDLK_LEFT), false);
  router.Route(Key(SDL_KEYUP, SDLK_RIGHT), false);
  router.Route(Key(SDL_KEYDOWN, SDLK_a), false);  // not an arrow
  EXPECT_THAT(injected, testing::ElementsAre(
                            InputEvent{Kind::Axis, 0, {1, 0}}, InputEvent{Kind::Axis, 0, {1, 1}},
                            InputEvent{Kind::Axis, 0, {0, 1}}, InputEvent{Kind::Axis, 0, {-1, 1}}));
  // The toggle comes with the first key-down; a repeat or the release would otherwise flip the
  // panel again.
  EXPECT_TRUE(router.Route(Key(SDL_KEYDOWN, SDLK_F1), false).toggleDebugPanel);
  EXPECT_FALSE(router.Route(Key(SDL_KEYDOWN, SDLK_F1, 1), false).toggleDebugPanel);
  EXPECT_FALSE(router.Route(Key(SDL_KEYUP, SDLK_F1), false).toggleDebugPanel);
}

TEST_F(WindowEventRouterTest, FocusAndMinimisingReachTheApplicationAndClosingQuits) {
  // Focus and pause are separate: losing or gaining focus reports a focus change, minimising and
  // restoring report a pause change, and neither causes the other.
  router.Route(Window(SDL_WINDOWEVENT_FOCUS_LOST), false);
  router.Route(Window(SDL_WINDOWEVENT_MINIMIZED), false);
  router.Route(Window(SDL_WINDOWEVENT_MINIMIZED), false);  // once paused, paused
  router.Route(Window(SDL_WINDOWEVENT_RESTORED), false);
  router.Route(Window(SDL_WINDOWEVENT_RESTORED), false);  // a restore from maximised: nothing
  router.Route(Window(SDL_WINDOWEVENT_FOCUS_GAINED), false);
  EXPECT_THAT(focus, testing::ElementsAre(false, true));
  EXPECT_THAT(pause, testing::ElementsAre(true, false));

  EXPECT_TRUE(router.Route(Window(SDL_WINDOWEVENT_SIZE_CHANGED), false).resized);
  // Closing the window and SDL_QUIT are both reported as `quit`; the router itself sends no focus
  // or pause change for them.
  EXPECT_TRUE(router.Route(Window(SDL_WINDOWEVENT_CLOSE), false).quit);
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  EXPECT_TRUE(router.Route(quit, false).quit);
  EXPECT_THAT(focus, testing::SizeIs(2)) << "the host sends the quit's focus loss and pause";
}

}  // namespace
