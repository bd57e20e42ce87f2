#include "framework/utility/components/DebugParent.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

void DebugParent::Update() {
  const engine::SceneObject* parent = sceneObject().Parent();
  // A root has no parent to show: the text after the colon is left empty.
  const std::string parentText = parent ? parent->Name() + " (Transform)" : "";
  engine::Log::Info("Parent of (" + sceneObject().Name() + "): " + parentText, &sceneObject());
}
