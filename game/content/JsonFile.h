#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>

#include "game/content/ContentFile.h"

// Reads and parses one content file. A file that is missing, cannot be read, is no regular
// file or holds more than 16 MiB, or a syntax error (placed at its line and column), is
// reported and gives no document. A key written twice in one object is reported too (its
// first value would be lost without a word), and the document still comes back, holding the
// last value, so the rest of the file is checked.
std::optional<nlohmann::json> ReadJsonFile(const std::filesystem::path& path, ContentFile& file);
