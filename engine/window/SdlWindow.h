#pragma once

#include <SDL2/SDL.h>

#include <glm/glm.hpp>

#include "engine/window/WindowOptions.h"

namespace engine {

// The SDL window and its OpenGL 3.3 core context (double buffered, 24-bit depth, not sRGB),
// current on the constructing thread for the window's life. Throws WindowUnavailable naming
// SDL's reason when either cannot be made.
class SdlWindow {
 public:
  explicit SdlWindow(const WindowOptions& options);
  ~SdlWindow();
  SdlWindow(const SdlWindow&) = delete;
  SdlWindow& operator=(const SdlWindow&) = delete;

  glm::ivec2 PointSize() const;     // window points, as the mouse counts
  glm::ivec2 DrawableSize() const;  // framebuffer pixels
  bool HasVsync() const { return _vsync; }
  void Swap();

 private:
  SDL_Window* _window = nullptr;
  SDL_GLContext _context = nullptr;
  bool _vsync = false;
};

}  // namespace engine
