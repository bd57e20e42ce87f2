/*
 * Turns ImGui's draw lists into GL draws. The constructor records the vertex layout in a vertex
 * array and uploads the font atlas; Draw sets its state, then uploads each list into the same two
 * buffers and issues its commands before the next list overwrites them. _firstVertex remembers
 * where the attributes point from one command, list and frame to the next, so Draw calls
 * PointAttributesAt only when a command's vertex offset differs.
 */
#include "engine/gl/ImGuiRenderer.h"

#include <imgui.h>

#include <cassert>
#include <cstddef>
#include <cstdint>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

namespace engine::gl {
namespace {

// Locations 0, 1 and 2 are the indices PointAttributesAt sets; GlProgram adds the #version line.
const char* const kVertex = R"(
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uProjection;
out vec2 vUv;
out vec4 vColor;
void main() {
  vUv = aUv;
  vColor = aColor;
  gl_Position = uProjection * vec4(aPosition, 0.0, 1.0);
}
)";

// GLSL ES gives fragment floats no default precision, so it is stated.
const char* const kFragment = R"(
precision mediump float;
uniform sampler2D uTexture;
in vec2 vUv;
in vec4 vColor;
out vec4 fragColor;
void main() { fragColor = vColor * texture(uTexture, vUv); }
)";

}  // namespace

ImGuiRenderer::ImGuiRenderer(ImGuiIO& io)
    : _program("imgui", kVertex, kFragment),
      _projectionAt(_program.Uniform("uProjection")),
      _textureAt(_program.Uniform("uTexture")) {
  io.BackendFlags |= ImGuiBackendFlags_RendererHasVtxOffset;
  glGenVertexArrays(1, &_vertexArray);
  glBindVertexArray(_vertexArray);
  _vertices.Upload(nullptr, 0);  // binds it, so the attributes read from it
  PointAttributesAt(0);
  glBindVertexArray(0);

  ImFontAtlas& fonts = *io.Fonts;
  unsigned char* pixels = nullptr;
  int width = 0, height = 0;
  fonts.GetTexDataAsRGBA32(&pixels, &width, &height);
  glGenTextures(1, &_fontTexture);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, _fontTexture);
  SetLinearClampedSampling();
  // Pixel store settings are context-wide, so they are set for the tightly packed atlas rather
  // than assumed.
  glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
  glBindTexture(GL_TEXTURE_2D, 0);
  fonts.SetTexID(reinterpret_cast<ImTextureID>(static_cast<std::uintptr_t>(_fontTexture)));
}

ImGuiRenderer::~ImGuiRenderer() {
  glDeleteTextures(1, &_fontTexture);
  glDeleteVertexArrays(1, &_vertexArray);
}

// Needs the vertex array and _vertices bound. With ImGui's default 20-byte vertex, firstVertex 100
// starts the positions at byte 2000 and the UVs at 2008.
void ImGuiRenderer::PointAttributesAt(unsigned int firstVertex) {
  const std::size_t first = firstVertex * sizeof(ImDrawVert);
  EnableVertexAttribute(0, 2, GL_FLOAT, sizeof(ImDrawVert), first + offsetof(ImDrawVert, pos));
  EnableVertexAttribute(1, 2, GL_FLOAT, sizeof(ImDrawVert), first + offsetof(ImDrawVert, uv));
  EnableVertexAttribute(2, 4, GL_UNSIGNED_BYTE, sizeof(ImDrawVert),
                        first + offsetof(ImDrawVert, col), true);
  _firstVertex = firstVertex;
}

void ImGuiRenderer::Draw(const ImDrawData& data) {
  const float framebufferWidth = data.DisplaySize.x * data.FramebufferScale.x;
  const float framebufferHeight = data.DisplaySize.y * data.FramebufferScale.y;
  if (framebufferWidth <= 0.f || framebufferHeight <= 0.f) return;

  glViewport(0, 0, static_cast<GLsizei>(framebufferWidth), static_cast<GLsizei>(framebufferHeight));
  glEnable(GL_BLEND);
  glBlendEquation(GL_FUNC_ADD);
  // Alpha adds up as coverage: 0.5 drawn over 0.5 leaves 0.5 + 0.5 * 0.5 = 0.75.
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glDisable(GL_CULL_FACE);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_STENCIL_TEST);
  glEnable(GL_SCISSOR_TEST);
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);

  // Display space (origin top-left, y down) to clip space.
  const float left = data.DisplayPos.x, right = left + data.DisplaySize.x;
  const float top = data.DisplayPos.y, bottom = top + data.DisplaySize.y;
  const glm::mat4 projection = glm::ortho(left, right, bottom, top);
  glUseProgram(_program.Id());
  glUniformMatrix4fv(_projectionAt, 1, GL_FALSE, glm::value_ptr(projection));
  glUniform1i(_textureAt, 0);
  glActiveTexture(GL_TEXTURE0);
  // A sampler object left on the unit would override the texture's own filtering.
  glBindSampler(0, 0);
  // Bound before the uploads, because the index buffer binding is stored in the vertex array.
  glBindVertexArray(_vertexArray);

  constexpr GLenum kIndexType = sizeof(ImDrawIdx) == 2 ? GL_UNSIGNED_SHORT : GL_UNSIGNED_INT;
  const ImVec2 origin = data.DisplayPos, scale = data.FramebufferScale;
  ImTextureID bound = nullptr;
  for (int l = 0; l < data.CmdListsCount; ++l) {
    const ImDrawList& list = *data.CmdLists[l];
    _vertices.Upload(list.VtxBuffer.Data,
                     static_cast<std::size_t>(list.VtxBuffer.Size) * sizeof(ImDrawVert));
    _indices.Upload(list.IdxBuffer.Data,
                    static_cast<std::size_t>(list.IdxBuffer.Size) * sizeof(ImDrawIdx));
    for (const ImDrawCmd& command : list.CmdBuffer) {
      assert(!command.UserCallback && "ImGuiRenderer draws no callbacks");
      // Clip rectangles are in display units: with origin 0 and scale 2, (10, 20, 110, 70) becomes
      // (20, 40, 220, 140) in pixels.
      const float minX = (command.ClipRect.x - origin.x) * scale.x;
      const float minY = (command.ClipRect.y - origin.y) * scale.y;
      const float maxX = (command.ClipRect.z - origin.x) * scale.x;
      const float maxY = (command.ClipRect.w - origin.y) * scale.y;
      // A negative width or height would be a GL error.
      if (maxX <= minX || maxY <= minY) continue;
      // Scissor boxes count y from the bottom: in a framebuffer 600 pixels high that example gives
      // y = 600 - 140 = 460, 200 wide and 100 high.
      glScissor(static_cast<GLint>(minX), static_cast<GLint>(framebufferHeight - maxY),
                static_cast<GLsizei>(maxX - minX), static_cast<GLsizei>(maxY - minY));
      if (command.GetTexID() != bound) {
        bound = command.GetTexID();
        glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(reinterpret_cast<std::uintptr_t>(bound)));
      }
      // A list that starts at vertex 0 also needs this when the one before it ended at a higher
      // offset.
      if (command.VtxOffset != _firstVertex) PointAttributesAt(command.VtxOffset);
      glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(command.ElemCount), kIndexType,
                     BufferOffset(command.IdxOffset * sizeof(ImDrawIdx)));
    }
  }

  glDisable(GL_SCISSOR_TEST);
  glBindVertexArray(0);
  glUseProgram(0);
}

}  // namespace engine::gl
