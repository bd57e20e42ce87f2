#pragma once

#include <filesystem>
#include <iosfwd>

// `knockline --check-content`: loads and checks a content folder. A sound folder gets one
// summary line on `out` and 0; a broken one gets its problems on a line each on `err` (the
// first few hundred, then how many more), their count, and 1.
int CheckContentCommand(const std::filesystem::path& folder, std::ostream& out, std::ostream& err);
