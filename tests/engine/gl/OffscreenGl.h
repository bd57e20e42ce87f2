#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace testsupport {

// A GL 3.3 core context with no window (EGL, Mesa's surfaceless platform where there is one,
// else the default display) and a colour + depth framebuffer of the asked size bound for
// drawing. Tests and benchmarks draw into it and read it back. Where no such context can be
// made, Make says why and gives nothing: the caller skips with that reason.
class OffscreenGl {
 public:
  static std::unique_ptr<OffscreenGl> Make(int width, int height, std::string& whyNot);
  ~OffscreenGl();

  int Width() const { return _width; }
  int Height() const { return _height; }
  // The picture, RGBA8, top row first (as image files store it).
  std::vector<std::uint8_t> ReadPixels() const;
  // Writes ReadPixels as a PNG; false when the file cannot be written.
  bool WritePng(const std::string& path) const;

 private:
  OffscreenGl() = default;
  struct Handles;
  std::unique_ptr<Handles> _handles;
  int _width = 0, _height = 0;
};

}  // namespace testsupport
