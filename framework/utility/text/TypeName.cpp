#include "framework/utility/text/TypeName.h"

#include "engine/core/Component.h"

namespace Utility {

std::string ObjectText(const engine::Object* object) {
  if (!object) return "null";
  // A component goes by its object's name.
  const auto* component = dynamic_cast<const engine::Component*>(object);
  const std::string& name = component ? component->sceneObject().Name() : object->Name();
  return name + " (" + ShortTypeName(typeid(*object)) + ")";
}

}  // namespace Utility
