#pragma once

#include <glm/glm.hpp>
#include <memory>

#include "game/templates/TemplateLibrary.h"
#include "tests/support/HostedTest.h"
#include "tests/support/game/TinyContent.h"

class Enemy;

namespace engine {
class Template;
}

namespace enemytest {
constexpr float kIdleLength = testsupport::kTinyEnemyIdleSeconds;  // seconds, of the idle state
constexpr int kLevels = 4;                                         // model templates, levels 0 to 3
constexpr int kBones = testsupport::kTinyEnemyBones;
}  // namespace enemytest

// A headless scene with a generic pooler and one enemy model template per level, made by the
// game's template library from a tiny content: an animator with an idle state and the two
// turn triggers, and a ragdoll of three bones (1 kg each, no gravity, 2 units apart so they
// never touch).
class EnemyFixture : public testsupport::HostedTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  void Step(int frames = 1) { host->Step(frames); }
  void RunFor(float seconds) { host->RunFor(seconds); }

  // An enemy of this level standing at `position`, turned a quarter to the right (its models
  // face +X), with the models of every level. Made on its own rather than in a row, so that a
  // case can hand it to any joint or row it builds.
  Enemy& MakeEnemy(int level, glm::vec3 position = glm::vec3(0.f));

  // The model template of this level.
  const engine::Template& Model(int level) const;

 private:
  std::unique_ptr<TemplateLibrary> _library;
};
