#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <variant>

namespace engine {

// A parameter value passed to an outside service: text, a whole number, a number or a flag.
using SdkValue = std::variant<std::string, std::int64_t, double, bool>;

// Named parameters of one report, in name order (so a journal of them reads the same on every
// run).
using SdkParameters = std::map<std::string, SdkValue, std::less<>>;

}  // namespace engine
