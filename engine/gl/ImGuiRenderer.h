#pragma once

#include "engine/gl/GlApi.h"
#include "engine/gl/GlProgram.h"

struct ImDrawData;
struct ImGuiIO;

namespace engine::gl {

// Draws Dear ImGui's draw data on OpenGL 3.3 core or OpenGL ES 3 / WebGL 2. It sets every piece
// of state it draws with and never reads any back: in a browser each read is a synchronous
// round trip to the GPU process. The program, the vertex array, the two buffers (grown, never
// shrunk) and the font texture are made once and reused frame to frame. A draw list may pass
// 65536 vertices with 16-bit indices: its later commands start at a vertex offset, which the
// attributes follow (GLES 3 has no base-vertex draw). Draw callbacks are not supported (the UI
// uses none). Needs its context current when made, used and destroyed.
class ImGuiRenderer {
 public:
  // Uploads the font atlas of `io` as the font texture, gives the atlas its id and tells ImGui
  // that vertex offsets are drawn.
  explicit ImGuiRenderer(ImGuiIO& io);
  ~ImGuiRenderer();
  ImGuiRenderer(const ImGuiRenderer&) = delete;
  ImGuiRenderer& operator=(const ImGuiRenderer&) = delete;

  // Draws over the bound framebuffer, whose size is the data's display size times its
  // framebuffer scale. Leaves blending on (straight alpha), the depth, cull, stencil and
  // scissor tests off, and no program or vertex array bound.
  void Draw(const ImDrawData& data);

 private:
  void PointAttributesAt(unsigned int firstVertex);  // the bound array buffer's vertex

  GlProgram _program;
  GLint _projectionAt = -1;
  GLint _textureAt = -1;
  GLuint _vertexArray = 0;
  unsigned int _firstVertex = 0;  // where the attributes point now
  GlStreamBuffer _vertices{GL_ARRAY_BUFFER};
  GlStreamBuffer _indices{GL_ELEMENT_ARRAY_BUFFER};
  GLuint _fontTexture = 0;
};

}  // namespace engine::gl
