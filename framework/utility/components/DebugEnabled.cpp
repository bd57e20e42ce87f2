/*
 * Sends the scene object along as context with each enable message.
 */
#include "framework/utility/components/DebugEnabled.h"

#include "engine/core/Log.h"

void DebugEnabled::OnEnable() {
  engine::Log::Info(engine::ComponentName(*this) + "enabled", &sceneObject());
}
