#pragma once

// The GL entry points: libepoxy's loader on the desktop; in a browser WebGL 2, which is GLES 3
// with no loader (emscripten links the calls itself).
#ifdef __EMSCRIPTEN__
#include <GLES3/gl3.h>
#else
#include <epoxy/gl.h>
#endif

namespace engine::gl {

// Desktop GL (3.3 core) rather than GLES 3 / WebGL 2: the shaders' #version line follows it.
inline bool IsDesktopGl() {
#ifdef __EMSCRIPTEN__
  return false;
#else
  return epoxy_is_desktop_gl();
#endif
}

}  // namespace engine::gl
