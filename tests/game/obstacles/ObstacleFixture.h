#pragma once

#include <cstddef>
#include <functional>
#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Subscription.h"
#include "engine/haptics/Haptics.h"
#include "framework/signals/Signal.h"
#include "game/templates/TemplateLibrary.h"
#include "tests/game/obstacles/EnemyFixture.h"
#include "tests/support/ScratchFolder.h"

class BreakJointVFX;
class Enemy;
class Joint;
class PlayerBody;
class Row;

namespace obstacletest {
constexpr float kRunSpeed = 10.f;  // world units per second, down the track (+Z)
constexpr int kBodyModels = 10;    // one per level, 0 to 9

// The squad's tuning, published through the hub as the squad spawner does.
struct Tuning {
  float startSpeed = 1.f;
  float speedStep = 0.5f;
  float maxSpeed = 6.f;
  int maxLevel = 10;
  float feverDuration = 5.f;  // seconds
};

inline std::size_t Pulses(engine::HapticPulse pulse) {
  return engine::Haptics::Recorder().Count(pulse);
}
}  // namespace obstacletest

// The track's obstacles in a stepped hosted scene: the enemies and their pooled models
// (EnemyFixture), the player profile on a data folder of the case's own, the update systems,
// and bodies built as their content would be: a rigid body without gravity whose models are
// objects of their own, each with a box collider, an animator and a PlayerAnimator. Gates and
// joints are trigger boxes across the track; a run sends every placed body down the track, so
// a body's model collider really enters them.
class ObstacleFixture : public EnemyFixture {
 protected:
  void BeforeStart() override;
  void SetUp() override;
  void TearDown() override;

  // A body of this level from the pool, standing at `position`; the tuning is published
  // after it, as the squad spawner does after each spawn (every body's speed restarts).
  PlayerBody& PlaceBody(int level, glm::vec3 position = glm::vec3(0.f));
  // Hub::GameStarted, then every placed body heads down the track at kRunSpeed.
  void StartRun();

  // A gate of kind T at `position`, built by the game's gate recipe: its entrance, a trigger
  // box across the track standing on the gate's ground, inside it.
  template <class T>
  T& MakeGate(glm::vec3 position);
  // Joints and rows are put together by hand, as a row's recipe would, so that a case can hand
  // them any enemies (three to one joint, or none) that a row's content cannot describe.
  // A joint holding these enemies, a trigger box `width` wide across the track at `position`.
  Joint& MakeJoint(std::vector<Enemy*> enemies, glm::vec3 position, float width = 2.5f);
  Row& MakeRow(std::vector<Joint*> joints, std::vector<Enemy*> enemies);
  // The break effect of this joint, on an object of its own.
  BreakJointVFX& MakeBreakEffect(Joint& joint);
  // A box that is no body, sent down the track like a body.
  engine::SceneObject& SendLooseBox(glm::vec3 position);

  // Keeps a test's own subscriptions until the case ends.
  void Keep(engine::Subscription subscription) {
    _subscriptions.push_back(std::move(subscription));
  }
  // Notes `name` in `events` each time the signal is published.
  template <class... Payload>
  void Record(Signal<Payload...>& signal, const std::string& name) {
    Keep(signal.Subscribe([this, name](const Payload&...) { events.push_back(name); }));
  }

  // An inactive object with a lifetime token: its components are created when it activates.
  engine::SceneObject& Prepare(const std::string& name);

  obstacletest::Tuning tuning;
  std::vector<std::string> events;

 private:
  testsupport::ScratchFolder _dataDir{"knockline-obstacles"};
  std::unique_ptr<TemplateLibrary> _templates;  // the game's body, from a tiny squad
  std::vector<PlayerBody*> _placed;
  std::vector<engine::Subscription> _subscriptions;
};
