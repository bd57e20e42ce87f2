#pragma once

#include <vector>

#include "framework/update/IUpdatable.h"

// The baseline pass: one virtual call per element. Compiled apart from the concrete
// updatables, as the UpdateSystem's pass is, so the compiler cannot guess the callee and
// inline it, and the comparison stays one of real virtual calls.
void PlainUpdateLoop(const std::vector<IUpdatable*>& updatables, float deltaTime);
