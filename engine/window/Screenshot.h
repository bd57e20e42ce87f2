#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace engine {

// A picture of the window: RGBA8, rows top to bottom.
struct Picture {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;
};

// Reads the current GL context's back buffer (call after drawing, before the swap). Alpha is
// made opaque: the window shows no transparency, and a PNG viewer would.
Picture ReadBackBuffer(int width, int height);

// GL's rows run bottom to top; pictures run top to bottom.
void FlipRows(Picture& picture);

// Writes `picture` as a PNG (stb's writer). False, with the reason in `error`, when it cannot.
bool WritePng(const std::filesystem::path& path, const Picture& picture, std::string& error);

}  // namespace engine
