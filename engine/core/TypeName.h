#pragma once

#include <string>
#include <typeinfo>

namespace engine {

// Readable type names for log lines.
// FullTypeName: the demangled name with its namespaces ("Utility::CRandom", "int").
// ShortTypeName: without the namespaces of the outer name ("CRandom"); template arguments
// are kept as they are.
std::string FullTypeName(const std::type_info& type);
std::string ShortTypeName(const std::type_info& type);

}  // namespace engine
