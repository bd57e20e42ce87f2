#pragma once

#include <filesystem>
#include <string>

// A fingerprint of a content folder as the game loads it: 64-bit FNV-1a over its JSON files
// and the files of its stages/ folder (names starting with "." left out, as the loader leaves
// them), in the order of their names relative to the folder ("levels.json", "stages/00-a.json"),
// each as its name, a 0 byte, its size in 8 bytes (least significant first) and its bytes.
// Only bytes go in, so a folder gives the same fingerprint on every machine; other files (a
// README) do not count. 16 lowercase hexadecimal digits. Files are read as they stand: call it
// on content that loaded.
std::string ContentFingerprint(const std::filesystem::path& folder);
