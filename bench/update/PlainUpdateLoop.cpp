/*
 * Updates the elements in vector order; a null entry is not allowed.
 */
#include "bench/update/PlainUpdateLoop.h"

void PlainUpdateLoop(const std::vector<IUpdatable*>& updatables, float deltaTime) {
  for (IUpdatable* updatable : updatables) updatable->OnSystemUpdate(deltaTime);
}
