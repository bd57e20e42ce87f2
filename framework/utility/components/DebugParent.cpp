#include "framework/utility/components/DebugParent.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

void DebugParent::Update() {
  const engine::SceneObject* parent = sceneObject().Parent();
  const std::string parentText = parent ? parent->Name() + " (Transform)" : "null";
  engine::Log::Info("Parent of (" + sceneObject().Name() + "): " + parentText, &sceneObject());
}
