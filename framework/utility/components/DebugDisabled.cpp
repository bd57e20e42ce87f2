/*
 * Logs the component's name, with its scene object as context, on disable.
 */
#include "framework/utility/components/DebugDisabled.h"

#include "engine/core/Log.h"

void DebugDisabled::OnDisable() {
  engine::Log::Info(engine::ComponentName(*this) + "disabled", &sceneObject());
}
