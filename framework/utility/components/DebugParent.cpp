/*
 * Logs one line per engine update; a root, whose Parent() is null, gets "no parent" instead of a
 * name.
 */
#include "framework/utility/components/DebugParent.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

void DebugParent::Update() {
  const engine::SceneObject* parent = sceneObject().Parent();
  const std::string parentText = parent ? "parent " + parent->Name() + " (Transform)" : "no parent";
  engine::Log::Info(engine::ComponentName(*this) + parentText, &sceneObject());
}
