#pragma once

#include <string>
#include <string_view>
#include <type_traits>

// JSON pointers (RFC 6901) to name places in content files: JsonPointer("/rows", 2, "level")
// is "/rows/2/level". The first argument is a pointer already; the others are one key or
// index each, escaped as the RFC asks ("~" as "~0", "/" as "~1").
std::string JsonPointerKey(std::string_view key);

template <class... Parts>
std::string JsonPointer(std::string pointer, const Parts&... parts) {
  auto append = [&pointer](const auto& part) {
    pointer += '/';
    if constexpr (std::is_integral_v<std::decay_t<decltype(part)>>)
      pointer += std::to_string(part);
    else
      pointer += JsonPointerKey(part);
  };
  (append(parts), ...);
  return pointer;
}
