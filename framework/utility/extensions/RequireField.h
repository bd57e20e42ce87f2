#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/core/Component.h"

// A reference the content must set on `owner`: the referenced object, or std::logic_error
// naming the component and the field.
template <class T>
T& RequireField(const engine::Component& owner, T* field, std::string_view name) {
  if (field) return *field;
  throw std::logic_error(engine::ComponentName(owner) + std::string(name) +
                         " is not set");
}
