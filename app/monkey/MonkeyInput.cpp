/*
 * Keeps a queue of pointer events with frame delays and feeds it to the engine one frame at a
 * time. BeforeFrame watches for a change of screens, refills an empty queue with a random gesture
 * and injects what is due. Tap, Swipe and Hold only queue events; Inject is the one way to the
 * engine and keeps _fingerDown current. Choices draw from _random in call order, so adding or
 * moving a draw changes the rest of the run for a given seed.
 */
#include "app/monkey/MonkeyInput.h"

#include <algorithm>
#include <string>
#include <vector>

#include "app/scene/GameScene.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Screen.h"
#include "engine/ui/Button.h"
#include "game/ui/rateus/RateUsScreen.h"
#include "game/ui/screens/FailScreen.h"
#include "game/ui/screens/GameScreen.h"
#include "game/ui/screens/LobbyScreen.h"
#include "game/ui/screens/WinScreen.h"
#include "game/ui/settings/SettingsPanel.h"

namespace {

using Kind = engine::InputEvent::Kind;

// Mixed into the seed so that the monkey's draws differ from the game's for the same --seed.
constexpr std::uint32_t kSeedMix = 0x6D6F6E6Bu;
constexpr float kOutsideMargin = 60.f;  // pixels beyond the screen's edges
constexpr float kPressOnChange = 0.6f;  // how often a change of screens is pressed into

bool Shown(const engine::SceneObject* root) { return root && root->ActiveInHierarchy(); }

}  // namespace

MonkeyInput::MonkeyInput(const GameScene& scene, std::uint32_t seed)
    : _scene(scene), _view(scene), _random(seed ^ kSeedMix) {}

// Packs the facts into bits, the first one highest, so that two frames compare as one number. The
// game screen with a running body gives 32 + 1 = 33. A screen whose pointer is null counts as not
// shown.
unsigned MonkeyInput::ScreenSignature() const {
  const bool shown[] = {
      _view.SplashShown(),
      _scene.lobbyScreen && _scene.lobbyScreen->IsActive(),
      _scene.gameScreen && _scene.gameScreen->IsActive(),
      _scene.winScreen && _scene.winScreen->IsActive(),
      _scene.failScreen && _scene.failScreen->IsActive(),
      _scene.settingsPanel && Shown(_scene.settingsPanel->Root()),
      _scene.rateUsScreen && Shown(_scene.rateUsScreen->Root()),
      _view.RunningBody().has_value(),
  };
  unsigned signature = 0;
  for (const bool on : shown) signature = signature << 1 | (on ? 1u : 0u);
  return signature;
}

void MonkeyInput::BeforeFrame() {
  const unsigned screens = ScreenSignature();
  const bool changed = screens != _lastScreens;
  _lastScreens = screens;
  // With the finger already down a second press would land inside a gesture, so such a change
  // passes without one.
  if (changed && !_fingerDown && Chance(kPressOnChange)) {
    // Whatever was planned waits: the press goes in now, as the new screen appears.
    glm::vec2 at = AnySpot();
    if (Chance(0.5f)) AButton(at);
    ++_counts.onScreenChange;
    // The queue must be empty when Tap runs, or the press would wait a frame. The set-aside events
    // follow the release with their own delays.
    std::deque<Pending> later = std::move(_pending);
    _pending.clear();
    Tap(at, Between(0, 2));
    _pending.insert(_pending.end(), later.begin(), later.end());
  }
  if (_pending.empty()) StartGesture();
  // Delays are relative to the event before, so only the front one counts down. With Down at 0 and
  // Up at 2, the first call injects Down and leaves 1, the second leaves 0, and the third injects
  // Up.
  while (!_pending.empty() && _pending.front().frames == 0) {
    Inject(_pending.front().event);
    _pending.pop_front();
  }
  if (!_pending.empty()) --_pending.front().frames;
}

void MonkeyInput::Release() {
  _pending.clear();
  if (_fingerDown)
    Inject({Kind::Up, engine::Input::kPointerFinger, engine::Input::PointerPosition()});
}

// The limits are cumulative: a pick of 0.65 passes 0.60 and falls under 0.70, a body drag with a
// 10% share. Each branch queues at least one event, so the queue is never empty afterwards.
void MonkeyInput::StartGesture() {
  const float pick = Uniform(0.f, 1.f);
  glm::vec2 at = AnySpot();
  if (pick < 0.30f) {
    // When no button can be pressed, AButton leaves the random spot as it was and the tap goes
    // there.
    if (AButton(at))
      ++_counts.buttonTaps;
    else
      ++_counts.otherTaps;
    Tap(at, Between(0, 4));
  } else if (pick < 0.45f) {
    ++_counts.otherTaps;
    Tap(at, Between(0, 4));
  } else if (pick < 0.60f) {
    ++_counts.swipes;
    Swipe(at, AnySpot(), Between(2, 40));
  } else if (pick < 0.70f) {
    // A merge attempt: one lobby body onto another, or onto nothing.
    const std::vector<BotView::Body> bodies = _view.LobbyBodies();
    ++_counts.swipes;
    if (bodies.empty()) return Swipe(at, AnySpot(), Between(4, 20));
    // Both ends are drawn independently, so a body may be dragged onto itself.
    const glm::vec2 from =
        bodies[static_cast<std::size_t>(Between(0, static_cast<int>(bodies.size()) - 1))].onScreen;
    const glm::vec2 to =
        Chance(0.8f)
            ? bodies[static_cast<std::size_t>(Between(0, static_cast<int>(bodies.size()) - 1))]
                  .onScreen
            : AnySpot();
    Swipe(from, to, Between(3, 25));
  } else if (pick < 0.78f) {
    ++_counts.holds;
    Hold(at, Between(30, 240), Uniform(0.f, 30.f));
  } else if (pick < 0.88f) {
    // A thumb on the joystick pushed left and right, as a player steers.
    ++_counts.holds;
    Hold(_view.JoystickPlace(), Between(20, 200), _view.JoystickRadius() * Uniform(0.5f, 1.5f));
  } else if (pick < 0.95f) {
    Add(Between(1, 60), Kind::Move, at);  // a pause with the finger up: the mouse hovers
  } else {
    // Quick repeated taps in one place, some down and up in the same frame.
    for (int taps = Between(2, 5); taps > 0; --taps) {
      ++_counts.otherTaps;
      Tap(at, Between(0, 1));
    }
  }
}

// The one-frame wait after queued events keeps the Down of a burst's next tap out of the frame of
// the previous Up. A holdFrames of 0 puts Down and Up in one frame.
void MonkeyInput::Tap(glm::vec2 at, int holdFrames) {
  Add(_pending.empty() ? 0 : 1, Kind::Down, at);
  Add(holdFrames, Kind::Up, at);
}

// The moves are evenly spaced and end exactly on the target: 4 frames give 25, 50, 75 and 100% of
// the way.
void MonkeyInput::Swipe(glm::vec2 from, glm::vec2 to, int frames) {
  Add(0, Kind::Down, from);
  for (int i = 1; i <= frames; ++i)
    Add(1, Kind::Move, from + (to - from) * (static_cast<float>(i) / static_cast<float>(frames)));
  Add(Between(0, 2), Kind::Up, to);
}

// Random steps add up to exactly the given frames: 20 may split into 12 and then min(8, 11) = 8.
// Each move is offset from the starting point, not from the last one, so the finger does not drift
// away.
void MonkeyInput::Hold(glm::vec2 at, int frames, float wander) {
  Add(0, Kind::Down, at);
  int left = frames;
  while (left > 0) {
    const int step = std::min(left, Between(1, 15));
    left -= step;
    Add(step, Kind::Move, at + glm::vec2(Uniform(-wander, wander), Uniform(-wander, wander)));
  }
  Add(1, Kind::Up, at);
}

void MonkeyInput::Add(int frames, Kind kind, glm::vec2 at) {
  _pending.push_back({frames, engine::InputEvent{kind, engine::Input::kPointerFinger, at}});
}

void MonkeyInput::Inject(const engine::InputEvent& event) {
  const glm::vec2 p = event.value;
  // Counts events of every kind, so one tap outside adds two. A point exactly on an edge is
  // inside.
  if (p.x < 0.f || p.y < 0.f || p.x > static_cast<float>(engine::Screen::Width()) ||
      p.y > static_cast<float>(engine::Screen::Height()))
    ++_counts.outside;
  if (event.kind == Kind::Down) _fingerDown = true;
  if (event.kind == Kind::Up) _fingerDown = false;
  engine::Input::Inject(event);
}

glm::vec2 MonkeyInput::AnySpot() {
  const float width = static_cast<float>(engine::Screen::Width());
  const float height = static_cast<float>(engine::Screen::Height());
  // The margin only widens the range, so even these draws may land on the screen.
  const float margin = Chance(0.05f) ? kOutsideMargin : 0.f;
  return {Uniform(-margin, width + margin), Uniform(-margin, height + margin)};
}

bool MonkeyInput::AButton(glm::vec2& at) {
  std::vector<engine::Button*> buttons;
  for (const auto& root : engine::Scene::Current().Roots()) root->GetComponentsInChildren(buttons);
  std::vector<glm::vec2> pressable;
  // The view is asked by object name and gives a spot only for some buttons; the others are left
  // out.
  for (const engine::Button* button : buttons)
    if (const std::optional<glm::vec2> middle = _view.Button(button->sceneObject().Name()))
      pressable.push_back(*middle);
  if (pressable.empty()) return false;
  at = pressable[static_cast<std::size_t>(Between(0, static_cast<int>(pressable.size()) - 1))];
  return true;
}

float MonkeyInput::Uniform(float min, float max) { return min + (max - min) * _random.NextFloat(); }

// Between(0, 4) with a draw of 0.5 gives int(2.5) = 2. The cap keeps a product that rounds up to
// the full width from giving max + 1, which would overrun the vectors indexed with it.
int MonkeyInput::Between(int min, int max) {
  return std::min(max,
                  min + static_cast<int>(_random.NextFloat() * static_cast<float>(max - min + 1)));
}
