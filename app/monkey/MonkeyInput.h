#pragma once

#include <cstdint>
#include <deque>
#include <glm/glm.hpp>

#include "app/bot/BotView.h"
#include "engine/input/Input.h"
#include "framework/utility/math/XorshiftRandom.h"

struct GameScene;

// Random pointer input for the monkey: taps on the buttons on screen and off them, multi-frame
// swipes, drags between lobby bodies, long holds, thumb wiggles on the joystick, quick bursts
// of taps, presses outside the screen, and a press in the frame after the screens change. It
// injects only through the engine's input injection and draws from its own random source, so
// the game's shared one is left as the game uses it. The same seed gives the same input.
class MonkeyInput {
 public:
  struct Counts {
    long buttonTaps = 0;      // aimed at a button that could be pressed
    long otherTaps = 0;       // anywhere else, the bursts' taps included
    long swipes = 0;          // multi-frame drags, between bodies or anywhere
    long holds = 0;           // long presses, on the joystick or anywhere
    long onScreenChange = 0;  // presses in the frame after the screens changed
    long outside = 0;         // events placed outside the screen
  };

  MonkeyInput(const GameScene& scene, std::uint32_t seed);

  // Looks at the screens and injects this frame's input; call before each frame.
  void BeforeFrame();
  // Forgets the gesture in progress and lifts the finger if it is down.
  void Release();

  const Counts& Tally() const { return _counts; }

 private:
  struct Pending {
    int frames;  // frames after the event before it; 0: in the same frame
    engine::InputEvent event;
  };

  unsigned ScreenSignature() const;
  void StartGesture();
  void Tap(glm::vec2 at, int holdFrames);
  void Swipe(glm::vec2 from, glm::vec2 to, int frames);
  void Hold(glm::vec2 at, int frames, float wander);
  void Add(int frames, engine::InputEvent::Kind kind, glm::vec2 at);
  void Inject(const engine::InputEvent& event);

  glm::vec2 AnySpot();  // on the screen mostly, now and then just outside it
  bool AButton(glm::vec2& at);
  float Uniform(float min, float max);
  int Between(int min, int max);  // both ends included
  bool Chance(float p) { return Uniform(0.f, 1.f) < p; }

  const GameScene& _scene;
  BotView _view;
  Utility::XorshiftRandom _random;
  std::deque<Pending> _pending;
  unsigned _lastScreens = 0;
  bool _fingerDown = false;
  Counts _counts;
};
