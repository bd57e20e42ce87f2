#pragma once

#include <filesystem>
#include <string_view>

namespace engine {

// The first of "<path><suffix>", "<path><suffix>.2", "<path><suffix>.3", ... that names
// nothing (not even a dangling link): where bytes are kept aside without replacing bytes kept
// before. A name that cannot even be looked at (too long, say) counts as free: using it then
// fails and says why.
std::filesystem::path FreeName(const std::filesystem::path& path, std::string_view suffix);

}  // namespace engine
