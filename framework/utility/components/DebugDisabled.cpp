/*
 * Reports the disabling through the engine log, with the object as context.
 */
#include "framework/utility/components/DebugDisabled.h"

#include "engine/core/Log.h"

void DebugDisabled::OnDisable() {
  engine::Log::Info("Disabled object " + sceneObject().Name(), &sceneObject());
}
