#pragma once

#include <memory>
#include <vector>

#include "engine/core/Template.h"
#include "tests/support/HostedTest.h"

class Enemy;

namespace enemytest {
constexpr float kIdleLength = 2.f;  // seconds, of the idle state
constexpr int kLevels = 4;          // model templates, levels 0 to 3
constexpr int kBones = 3;
}  // namespace enemytest

// A headless scene with a generic pooler and one enemy model template per level, built by
// hand as the content would: an animator with an idle state and the two turn triggers, and a
// ragdoll of three bones (1 kg each, no gravity, 2 units apart so they never touch).
class EnemyFixture : public testsupport::HostedTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  void Step(int frames = 1) { host->Step(frames); }
  void RunFor(float seconds) { host->RunFor(seconds); }

  // An enemy of this level standing at `position`, turned a quarter to the right (its models
  // face +X), with the models of every level.
  Enemy& MakeEnemy(int level, glm::vec3 position = glm::vec3(0.f));

  std::vector<std::unique_ptr<engine::Template>> models;  // index: level
};
