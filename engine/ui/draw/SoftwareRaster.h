#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <vector>

struct ImDrawData;

namespace engine {

// Rasterises Dear ImGui draw data on the CPU into RGBA8 pixels (rows top-down), blended over
// what the image holds as the GL backend blends (source alpha over), textured with the current
// context's font atlas (bilinear). For pictures of the UI without a GPU and pixel checks in
// tests; slow next to GL, so not for frames.
class SoftwareRaster {
 public:
  SoftwareRaster(int width, int height, glm::vec4 clear = {0.f, 0.f, 0.f, 1.f});

  void Clear(glm::vec4 color);
  void Draw(const ImDrawData& data);

  int Width() const { return _width; }
  int Height() const { return _height; }
  glm::vec4 Pixel(int x, int yFromTop) const;  // [0, 1]
  const std::vector<std::uint8_t>& Rgba() const { return _rgba; }

 private:
  int _width;
  int _height;
  std::vector<std::uint8_t> _rgba;
};

}  // namespace engine
