#pragma once

#include "game/content/GameContent.h"

namespace testsupport {

inline constexpr float kTinyEnemyIdleSeconds = 2.f;  // the enemy models' idle state
inline constexpr int kTinyEnemyBones = 3;

// The smallest content the template library builds from: a squad of `models` bodiless models
// (no figure parts), each a 0.5 box, on a kinematic rigid body that ignores gravity and keeps
// upright, with a one-state animator; one catalogue level; no stages. With `enemyLevels`, as
// many enemy models (levels 0 up), each an animator with an idle state and the two turn
// triggers, and a ragdoll of kTinyEnemyBones 1 kg sphere bones without gravity, 2 units apart
// so that they never touch. Fixtures make their bodies and enemy models from it with the game's
// own templates.
GameContent TinyContent(int models, int enemyLevels = 0);

}  // namespace testsupport
