#pragma once

#include <string>
#include <typeinfo>

#include "engine/core/TypeName.h"

namespace engine {
class Object;
}

namespace Utility {

using engine::FullTypeName;
using engine::ShortTypeName;

template <class T>
std::string FullTypeName() {
  return FullTypeName(typeid(T));
}

// The text form of an engine object in log lines: "Coins (IdentifiedAsset)", "Gate (Spot)"
// for a component (its object's name), or "null".
std::string ObjectText(const engine::Object* object);

}  // namespace Utility
