/*
 * Makes an OpenGL context without a window through EGL and gives it a framebuffer whose picture
 * can be read back or saved as a PNG. Make goes from display to API, configuration, context and
 * framebuffer, and hands over an object only when each step has worked; otherwise it returns null
 * and fills in the reason. The context is left current and the framebuffer bound, so the caller
 * can draw right away. ReadPixels and the destructor issue GL calls too, so they need that same
 * context current on the calling thread.
 */
#include "tests/engine/gl/OffscreenGl.h"

#include <epoxy/egl.h>
#include <epoxy/gl.h>

#include <algorithm>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

namespace testsupport {

// Plain storage with no destructor: dropping it releases nothing, which is why Make's early
// returns clean up by hand.
struct OffscreenGl::Handles {
  EGLDisplay display = EGL_NO_DISPLAY;
  EGLContext context = EGL_NO_CONTEXT;
  EGLSurface surface = EGL_NO_SURFACE;
  GLuint framebuffer = 0, color = 0, depth = 0;
};

namespace {

// Returns a display that is already initialised, or EGL_NO_DISPLAY when neither way works.
EGLDisplay OpenDisplay() {
  // Surfaceless needs neither X nor a GPU: Mesa's software rasteriser draws into memory.
  if (epoxy_has_egl_extension(EGL_NO_DISPLAY, "EGL_MESA_platform_surfaceless")) {
    // The function belongs to an extension, so it is looked up at run time and may come back null.
    auto getPlatformDisplay = reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(
        eglGetProcAddress("eglGetPlatformDisplayEXT"));
    if (getPlatformDisplay) {
      EGLDisplay display =
          getPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
      if (display != EGL_NO_DISPLAY && eglInitialize(display, nullptr, nullptr)) return display;
    }
  }
  // Reached when the extension is absent, its function is not found or its display fails to
  // initialise.
  EGLDisplay display = eglGetDisplay(EGL_DEFAULT_DISPLAY);
  if (display != EGL_NO_DISPLAY && eglInitialize(display, nullptr, nullptr)) return display;
  return EGL_NO_DISPLAY;
}

}  // namespace

std::unique_ptr<OffscreenGl> OffscreenGl::Make(int width, int height, std::string& whyNot) {
  auto handles = std::make_unique<Handles>();
  handles->display = OpenDisplay();
  if (handles->display == EGL_NO_DISPLAY) {
    whyNot = "no EGL display could be opened (no Mesa EGL, or no display to render on)";
    return nullptr;
  }
  // EGL's current API is OpenGL ES unless changed, so this has to come before the context is
  // created or a desktop context would not be what is made.
  if (!eglBindAPI(EGL_OPENGL_API)) {
    whyNot = "EGL has no desktop OpenGL";
    eglTerminate(handles->display);
    return nullptr;
  }
  // Name and value pairs ended by EGL_NONE. The sizes are minimums. No depth is asked for, because
  // the depth buffer is attached to the framebuffer made further down.
  const EGLint configAttributes[] = {EGL_SURFACE_TYPE,
                                     EGL_PBUFFER_BIT,
                                     EGL_RENDERABLE_TYPE,
                                     EGL_OPENGL_BIT,
                                     EGL_RED_SIZE,
                                     8,
                                     EGL_GREEN_SIZE,
                                     8,
                                     EGL_BLUE_SIZE,
                                     8,
                                     EGL_NONE};
  EGLConfig config = nullptr;
  EGLint count = 0;
  // The call can succeed and still match nothing, so the count is tested as well as the result.
  if (!eglChooseConfig(handles->display, configAttributes, &config, 1, &count) || count == 0) {
    whyNot = "EGL offers no OpenGL configuration";
    eglTerminate(handles->display);
    return nullptr;
  }
  const EGLint contextAttributes[] = {EGL_CONTEXT_MAJOR_VERSION,
                                      3,
                                      EGL_CONTEXT_MINOR_VERSION,
                                      3,
                                      EGL_CONTEXT_OPENGL_PROFILE_MASK,
                                      EGL_CONTEXT_OPENGL_CORE_PROFILE_BIT,
                                      EGL_NONE};
  handles->context = eglCreateContext(handles->display, config, EGL_NO_CONTEXT, contextAttributes);
  // The surface is there to make the context current with; drawing goes to the framebuffer object,
  // so one pixel is enough whatever size was asked for.
  const EGLint pbufferAttributes[] = {EGL_WIDTH, 1, EGL_HEIGHT, 1, EGL_NONE};
  if (handles->context != EGL_NO_CONTEXT)
    handles->surface = eglCreatePbufferSurface(handles->display, config, pbufferAttributes);
  // A failed pbuffer is not an error in itself: the surface is then EGL_NO_SURFACE, and making the
  // context current can still succeed where the driver allows contexts without a surface.
  if (handles->context == EGL_NO_CONTEXT ||
      !eglMakeCurrent(handles->display, handles->surface, handles->surface, handles->context)) {
    whyNot = "no OpenGL 3.3 core context could be made current through EGL";
    if (handles->context != EGL_NO_CONTEXT) eglDestroyContext(handles->display, handles->context);
    eglTerminate(handles->display);
    return nullptr;
  }

  glGenFramebuffers(1, &handles->framebuffer);
  glGenRenderbuffers(1, &handles->color);
  glGenRenderbuffers(1, &handles->depth);
  // Storage goes to whichever renderbuffer is bound, so each one is bound just before it is sized.
  // Both must have the same size as the picture that is read back.
  glBindRenderbuffer(GL_RENDERBUFFER, handles->color);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
  glBindRenderbuffer(GL_RENDERBUFFER, handles->depth);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
  // Binds for drawing and reading alike, and the binding is left in place for the caller.
  glBindFramebuffer(GL_FRAMEBUFFER, handles->framebuffer);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, handles->color);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, handles->depth);
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
    whyNot = "the offscreen framebuffer is incomplete";
    return nullptr;  // the destructor is not run: the process ends the context with it
  }

  // Uses new because the constructor is private and make_unique could not reach it. The handles
  // move in only now, so the destructor never meets a half-made set.
  std::unique_ptr<OffscreenGl> made(new OffscreenGl());
  made->_handles = std::move(handles);
  made->_width = width;
  made->_height = height;
  return made;
}

// The GL objects go first, while the context is still current. The context is then released before
// it is destroyed, since EGL puts off destroying one that is still current, and the display it
// belongs to is closed last.
OffscreenGl::~OffscreenGl() {
  glDeleteFramebuffers(1, &_handles->framebuffer);
  glDeleteRenderbuffers(1, &_handles->color);
  glDeleteRenderbuffers(1, &_handles->depth);
  eglMakeCurrent(_handles->display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
  if (_handles->surface != EGL_NO_SURFACE) eglDestroySurface(_handles->display, _handles->surface);
  eglDestroyContext(_handles->display, _handles->context);
  eglTerminate(_handles->display);
}

// GL returns the bottom row first, so the rows are copied in reverse: with a height of 128, output
// row 0 comes from row 127.
std::vector<std::uint8_t> OffscreenGl::ReadPixels() const {
  const std::size_t row = std::size_t(_width) * 4;
  std::vector<std::uint8_t> bottomUp(row * std::size_t(_height)), topDown(bottomUp.size());
  glBindFramebuffer(GL_READ_FRAMEBUFFER, _handles->framebuffer);
  // Rows must follow each other without padding to fit a buffer of width * 4 bytes per row. Under
  // an alignment of 8, an odd width would add 4 bytes to each row and run past the end.
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, _width, _height, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
  for (int y = 0; y < _height; ++y)
    std::copy_n(bottomUp.begin() + std::ptrdiff_t(row * std::size_t(_height - 1 - y)), row,
                topDown.begin() + std::ptrdiff_t(row * std::size_t(y)));
  return topDown;
}

bool OffscreenGl::WritePng(const std::string& path) const {
  const std::vector<std::uint8_t> pixels = ReadPixels();
  // The last argument is the distance in bytes from one row to the next; the library returns 0 on
  // failure.
  return stbi_write_png(path.c_str(), _width, _height, 4, pixels.data(), _width * 4) != 0;
}

}  // namespace testsupport

// The system's GL driver keeps allocations it never frees, in code it has unloaded by the
// time the leak check runs (the reports come from "<unknown module>", so no suppression can
// name them): the programs that make an offscreen context check for no leaks.
extern "C" const char* __lsan_default_options() { return "detect_leaks=0"; }
