#pragma once

#include <string_view>

namespace engine {
class Component;
}

namespace engine::physics {

// Bad content on a physics component: std::invalid_argument whose message begins with the
// component's type and object ("BoxCollider:: (Gate) ") and then says what is wrong.
[[noreturn]] void ThrowBadInput(const Component& component, std::string_view what);

}  // namespace engine::physics
