/*
 * Reports the enabling through the engine log, with the object as context.
 */
#include "framework/utility/components/DebugEnabled.h"

#include "engine/core/Log.h"

void DebugEnabled::OnEnable() {
  engine::Log::Info("Object " + sceneObject().Name() + " enabled", &sceneObject());
}
