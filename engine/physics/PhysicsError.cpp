#include "engine/physics/PhysicsError.h"

#include <stdexcept>
#include <string>

#include "engine/core/Component.h"

namespace engine::physics {

// Builds the message from the component's type name, its object's name and the given text, then
// throws, so callers never continue.
void ThrowBadInput(const Component& component, std::string_view what) {
  throw std::invalid_argument(std::string(component.TypeName()) + ":: (" +
                              component.sceneObject().Name() + ") " + std::string(what));
}

}  // namespace engine::physics
