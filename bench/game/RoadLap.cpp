/*
 * Plays the same stretch of road lap after lap and sorts each frame's heap allocations into two
 * tallies. The constructor turns the content into a list of lanes, starts the game and plays one
 * lap whose tallies it drops. In each lap StartRun looks up the stage's objects, Frame steers,
 * steps and counts until Over, and OnCourse judges the result. The raw pointers belong to the
 * stage now built, so NextLap must call StartRun once the new one stands.
 */
#include "bench/game/RoadLap.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "app/scene/HeadlessGame.h"
#include "bench/support/AllocationCounter.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/input/FloatingJoystick.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "framework/signals/Hub.h"
#include "framework/signals/SignalExt.h"
#include "game/levels/Level.h"
#include "game/obstacles/Enemy.h"
#include "game/obstacles/Joint.h"
#include "game/player/PlayerBody.h"
#include "game/profile/PlayerProfile.h"
#include "tests/support/game/Pilot.h"

namespace gamebench {
namespace {

constexpr glm::vec2 kFingerStart{540.f, 600.f};

}  // namespace

void RoadLap::Tally::Add(std::uint64_t made) {
  ++frames;
  allocations += made;
  most = std::max(most, made);
}

RoadLap::RoadLap() {
  _stageIndex = _game.DensestStage();
  const StageDef& def = _game.Content().stages[_stageIndex];
  _stageName = def.name;
  _strongest = _game.Content().squad.maxLevel;
  const RowDef& row = def.rows.front();
  // Order matters: Steer takes the first lane not yet passed, and StartRun pairs lane i with child
  // i of "Gates", so the gates before the first row must come first in the content, nearest first.
  for (const GateDef& gate : def.gates)
    if (gate.z < row.z) _lanes.push_back({gate.z, gate.x});
  _lanes.push_back({row.z, WeakestJointLane(row)});

  _game.Start({_strongest}, _stageIndex);
  StartRun();
  while (!Over()) Frame();
  if (!OnCourse())
    throw std::logic_error("the first lap did not go its way on " + _stageName +
                           ": the body at z " + std::to_string(_runner->transform().Position().z) +
                           ", x " + std::to_string(_runner->transform().Position().x) + ", speed " +
                           std::to_string(_runner->Speed()));
  _poolTakes = {};
  _steady = {};
}

void RoadLap::StartRun() {
  Level& stage = _game.StageBuilt(_stageIndex);
  _runner = stage.Strongest();
  if (!_runner) throw std::logic_error("no body stands on the stage");
  _enemies.clear();
  stage.sceneObject().GetComponentsInChildren(_enemies);
  _firstRow.clear();
  stage.sceneObject().FindChild("Rows")->Child(0).GetComponentsInChildren(_firstRow);
  _gates.clear();
  engine::SceneObject& gates = *stage.sceneObject().FindChild("Gates");
  for (std::size_t i = 0; i + 1 < _lanes.size(); ++i) _gates.push_back(&gates.Child(int(i)));
  _modelsTaken = 0;
  _brokenAt = -1.f;
  // At the start speed, the slowest a running body goes, with time to spare: a lap that
  // runs past it has left its course.
  _deadline = engine::Time::GameTime() +
              _lanes.back().z / (10.f * _game.Content().squad.startSpeed) + kSettleSeconds + 1.f;
  ++_laps;
  SignalExt::Fire(Hub::GameStarted);
  engine::Input::InjectPointerDown(kFingerStart);
}

void RoadLap::NextLap() {
  engine::Input::InjectPointerUp(kFingerStart);
  // The same list, as in play from level to level: the recruits find the room they had.
  PlayerProfile::Bodies().assign(1, _strongest);
  PlayerProfile::SetCurrentLevel(static_cast<int>(_stageIndex));
  SignalExt::Fire(Hub::LoadLevel);
  _game.Game().Step();  // the stage is built anew at the frame's end
  StartRun();
}

bool RoadLap::Over() const {
  const float now = engine::Time::GameTime();
  return (_brokenAt >= 0.f && now >= _brokenAt + kSettleSeconds) || now >= _deadline;
}

void RoadLap::Steer() {
  const glm::vec3 at = _runner->transform().Position();
  // A gate at z 40 is steered for while the body is short of z 41; then the next lane counts.
  const auto lane =
      std::find_if(_lanes.begin(), _lanes.end(), [&](const Lane& l) { return at.z < l.z + 1.f; });
  const float x = lane == _lanes.end() ? _lanes.back().x : lane->x;
  const float push = PushTowards(x, at.x);
  const float radius = _game.Game().Scene().floatingJoystick->Radius();
  engine::Input::InjectPointerMove(kFingerStart + glm::vec2(push * radius, 0.f));
}

void RoadLap::Frame() {
  const std::uint64_t before = bench::AllocationCount();
  Steer();
  _game.Game().Step();
  const std::uint64_t made = bench::AllocationCount() - before;

  // The count is closed before this scan; a change in the number of models, up or down, files the
  // frame under pool takes.
  const std::size_t taken = ModelsTaken();
  (taken != _modelsTaken ? _poolTakes : _steady).Add(made);
  _modelsTaken = taken;
  // The first joint's collider going off marks the break; the time is set once a lap, and Over
  // counts on from it.
  if (_brokenAt < 0.f && !_firstRow.front()->ThisJointCollider()->Enabled())
    _brokenAt = engine::Time::GameTime();
}

std::size_t RoadLap::ModelsTaken() const {
  return static_cast<std::size_t>(
      std::count_if(_enemies.begin(), _enemies.end(),
                    [](const Enemy* e) { return e->sceneObject().ChildCount() > 0; }));
}

bool RoadLap::OnCourse() const {
  const float z = _runner->transform().Position().z;
  for (std::size_t i = 0; i < _gates.size(); ++i)
    if (z > _lanes[i].z + 1.f && _gates[i]->ActiveSelf()) return false;
  const bool reachedRow = z > _lanes.back().z + 1.f;
  // An unbroken row is no failure until the body is more than 1 past it or the deadline is
  // reached.
  if ((reachedRow || engine::Time::GameTime() >= _deadline) && _brokenAt < 0.f) return false;
  // One body runs until the break; after it the list must hold three, the runner and two recruits.
  const std::size_t squad = _brokenAt < 0.f ? 1 : 3;
  return PlayerProfile::Bodies().size() == squad && _runner->IsMoving() &&
         PlayerProfile::CurrentLevel() == static_cast<int>(_stageIndex);
}

}  // namespace gamebench
