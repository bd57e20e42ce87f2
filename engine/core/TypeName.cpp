/*
 * Demangles type names through the C++ ABI and can strip the outer qualifiers.
 */
#include "engine/core/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace engine {

std::string FullTypeName(const std::type_info& type) {
  int status = 0;
  // The demangler allocates its result with malloc, hence std::free as the deleter.
  const std::unique_ptr<char, void (*)(void*)> demangled(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
  return status == 0 && demangled ? std::string(demangled.get()) : std::string(type.name());
}

std::string ShortTypeName(const std::type_info& type) {
  std::string name = FullTypeName(type);
  // Only qualifiers before the template arguments belong to the outer name.
  const std::size_t qualifierEnd = name.rfind("::", name.find('<'));
  // In "std::vector<a::B>" the search runs back from '<', leaving "vector<a::B>".
  if (qualifierEnd != std::string::npos) name.erase(0, qualifierEnd + 2);
  return name;
}

}  // namespace engine
