#pragma once

#include <filesystem>

// The content the program ships with: the content/ folder beside the program, or else the
// one of the source tree it was built from. The first of the two that exists; the one beside
// the program when neither does, so the problem names where it should be.
std::filesystem::path ShippedContent();
