#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace engine {

// The layers a process-wide service lives in, in the order their services are reset: an upper
// layer's reset may still reach the services below it, so those are still intact then.
enum class ServiceLayer { Game, Framework, Engine };

// Where a service stands in the reset order: its layer, then its place in that layer's table.
// A family of services made per type (Singleton<T>, EnabledList<T>, ...) shares one key.
struct ServiceKey {
  ServiceLayer layer;
  int place;
  std::string_view name;
};

// One layer's services in the order they are reset. Each layer keeps its own table, so the
// engine never names the services above it.
template <std::size_t N>
struct ServiceTable {
  ServiceLayer layer;
  std::array<std::string_view, N> names;

  // The key of a service the table lists; a name it does not list fails to compile.
  consteval ServiceKey Key(std::string_view name) const {
    for (std::size_t i = 0; i < N; ++i)
      if (names[i] == name) return ServiceKey{layer, static_cast<int>(i), names[i]};
    throw "ServiceTable:: the service is not listed in its layer's table";
  }
};

// A name listed twice fails to compile: the two would claim one place.
template <class... Names>
consteval ServiceTable<sizeof...(Names)> MakeServiceTable(ServiceLayer layer, Names... names) {
  const ServiceTable<sizeof...(Names)> table{layer, {std::string_view(names)...}};
  for (std::size_t i = 0; i < table.names.size(); ++i)
    for (std::size_t j = i + 1; j < table.names.size(); ++j)
      if (table.names[i] == table.names[j]) throw "ServiceTable:: a service is listed twice";
  return table;
}

}  // namespace engine
