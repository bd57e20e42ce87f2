#include "app/bot/AutoplayBot.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

namespace {

using Kind = engine::InputEvent::Kind;

// Frames of a drag from one body to another, and the waits that let a screen answer.
constexpr int kDragFrames = 10;
constexpr int kAfterDrag = 6;
constexpr int kAfterTap = 30;
constexpr int kSettleFrames = 10;
// Full deflection half a unit off the line it aims for: quick, yet it settles.
constexpr float kDeflectionPerUnit = 2.f;
constexpr float kMaxAimError = 0.35f;  // world units

}  // namespace

AutoplayBot::AutoplayBot(const GameScene& scene, std::uint32_t seed)
    : _view(scene), _random(0x9E3779B97F4A7C15ull ^ seed) {}

void AutoplayBot::BeforeFrame() {
  // One pending event a frame, each after its own wait.
  if (!_pending.empty()) {
    Pending& next = _pending.front();
    if (next.frames > 0) {
      --next.frames;
      return;
    }
    engine::Input::Inject(next.event);
    _pending.pop_front();
    return;
  }
  if (_view.SplashShown()) return;
  // The view is at rest when the camera has not moved and the play button has neither come
  // nor gone for a while.
  const glm::mat4 camera = _view.CameraPose();
  const bool playShown = _view.Button("Play").has_value();
  _stillFrames = camera == _lastCamera && playShown == _playShown ? _stillFrames + 1 : 0;
  _lastCamera = camera;
  _playShown = playShown;
  if (const std::optional<BotView::Runner> runner = _view.RunningBody()) {
    _runStarted = true;
    return Steer(*runner);
  }
  if (_thumbDown) {
    engine::Input::InjectPointerUp(_view.JoystickPlace());
    _thumbDown = false;
    return;
  }
  if (_waitFrames > 0) {
    --_waitFrames;
    return;
  }
  for (const char* leave : {"No Thanks Button", "Continue", "Restart"})
    if (const std::optional<glm::vec2> button = _view.Button(leave)) {
      _runStarted = false;
      return Tap(*button);
    }
  // As a player waits for the camera to come to rest before touching the lobby.
  if (_stillFrames < kSettleFrames) return;
  const std::optional<glm::vec2> play = _view.Button("Play");
  // The merge hint hides the play button until a merge: with no button at all, it is the lobby
  // unless the run has been started.
  if ((play || !_runStarted) && MergeAPair()) return;
  if (play) Tap(*play);
}

bool AutoplayBot::MergeAPair() {
  std::vector<BotView::Body> bodies = _view.LobbyBodies();
  std::stable_sort(
      bodies.begin(), bodies.end(),
      [](const BotView::Body& a, const BotView::Body& b) { return a.level > b.level; });
  for (std::size_t i = 0; i + 1 < bodies.size(); ++i)
    if (bodies[i].level == bodies[i + 1].level && bodies[i].level < _view.MaxLevel()) {
      Drag(bodies[i + 1].onScreen, bodies[i].onScreen);
      return true;
    }
  return false;
}

void AutoplayBot::Steer(const BotView::Runner& runner) {
  const glm::vec2 thumb = _view.JoystickPlace();
  if (!_thumbDown) {
    engine::Input::InjectPointerDown(thumb);
    _thumbDown = true;
    return;
  }
  const float push =
      std::clamp((AimFor(runner) - runner.position.x) * kDeflectionPerUnit, -1.f, 1.f);
  engine::Input::InjectPointerMove(thumb + glm::vec2(push * _view.JoystickRadius(), 0.f));
}

float AutoplayBot::AimFor(const BotView::Runner& runner) {
  const float z = runner.position.z;
  const std::vector<BotView::Gate> gates = _view.GatesAhead(z);
  const std::vector<BotView::Row> rows = _view.RowsAhead(z);
  const bool gateFirst = !gates.empty() && (rows.empty() || gates.front().z < rows.front().z);
  if (!gateFirst && rows.empty()) return runner.position.x;

  const float obstacleZ = gateFirst ? gates.front().z : rows.front().z;
  if (obstacleZ != _aimedAtZ) {
    _aimedAtZ = obstacleZ;
    _aimOffset = Jitter() * kMaxAimError;
  }
  if (gateFirst) return gates.front().x + _aimOffset;

  // The joint it can break nearest its lane; in fever any breaks, so the nearest; with none
  // it can break, the weakest.
  const BotView::Opening* best = nullptr;
  const auto distance = [&](const BotView::Opening& o) {
    return std::abs(o.x - runner.position.x);
  };
  for (const BotView::Opening& opening : rows.front().openings) {
    const bool breaks = runner.inFever || opening.enemyLevels <= static_cast<float>(runner.level);
    const bool bestBreaks =
        best && (runner.inFever || best->enemyLevels <= static_cast<float>(runner.level));
    if (!best || (breaks && !bestBreaks) ||
        (breaks == bestBreaks &&
         (breaks ? distance(opening) < distance(*best) : opening.enemyLevels < best->enemyLevels)))
      best = &opening;
  }
  return best->x + _aimOffset;
}

void AutoplayBot::Tap(glm::vec2 at) {
  engine::Input::InjectPointerDown(at);
  Later(0, Kind::Up, at);
  _waitFrames = kAfterTap;
}

void AutoplayBot::Drag(glm::vec2 from, glm::vec2 to) {
  engine::Input::InjectPointerDown(from);
  for (int i = 1; i <= kDragFrames; ++i)
    Later(0, Kind::Move, from + (to - from) * (static_cast<float>(i) / kDragFrames));
  Later(1, Kind::Up, to);
  _waitFrames = kAfterDrag;
}

void AutoplayBot::Later(int frames, Kind kind, glm::vec2 at) {
  _pending.push_back({frames, engine::InputEvent{kind, engine::Input::kPointerFinger, at}});
}

float AutoplayBot::Jitter() {
  // splitmix64: small, fast, and the same on every machine.
  std::uint64_t z = (_random += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  z ^= z >> 31;
  return static_cast<float>(z >> 40) / static_cast<float>(1ull << 23) - 1.f;
}
