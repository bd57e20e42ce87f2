#pragma once

#include "game/content/GameContent.h"

namespace testsupport {

// The smallest content the template library builds from: a squad of `models` bodiless models
// (no figure parts), each a 0.5 box, on a kinematic rigid body that ignores gravity and keeps
// upright, with a one-state animator; one catalogue level; no stages and no enemy models.
// Fixtures make their bodies from it with the game's own body template.
GameContent TinyContent(int models);

}  // namespace testsupport
