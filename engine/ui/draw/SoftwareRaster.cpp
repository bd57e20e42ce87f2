/*
 * Draws ImGui's triangle lists into a byte image on the CPU. Draw maps vertices and clip
 * rectangles from display units to pixels, walks each triangle's bounding box, and blends every
 * covered pixel's interpolated colour times the font atlas sample over the stored one. Results
 * accumulate across Draw calls until Clear overwrites them.
 */
#include "engine/ui/draw/SoftwareRaster.h"

#include <imgui.h>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

struct Texture {
  const unsigned char* pixels = nullptr;
  int width = 0;
  int height = 0;

  glm::vec4 Sample(glm::vec2 uv) const {
    // Texel centres lie at half positions, hence the -0.5: with width 4, u = 0.5 gives x = 1.5, an
    // even mix of texels 1 and 2. Clamping repeats the border texels outside the texture.
    const float x =
        std::clamp(uv.x * static_cast<float>(width) - 0.5f, 0.f, static_cast<float>(width - 1));
    const float y =
        std::clamp(uv.y * static_cast<float>(height) - 0.5f, 0.f, static_cast<float>(height - 1));
    const int x0 = static_cast<int>(x);
    const int y0 = static_cast<int>(y);
    // At the last column or row the neighbour is the texel itself, so no read passes the end.
    const int x1 = std::min(x0 + 1, width - 1);
    const int y1 = std::min(y0 + 1, height - 1);
    const float fx = x - static_cast<float>(x0);
    const float fy = y - static_cast<float>(y0);
    const auto at = [&](int px, int py) {
      const unsigned char* p = pixels + (static_cast<std::size_t>(py) * width + px) * 4;
      return glm::vec4(p[0], p[1], p[2], p[3]) / 255.f;
    };
    return glm::mix(glm::mix(at(x0, y0), at(x1, y0), fx), glm::mix(at(x0, y1), at(x1, y1), fx), fy);
  }
};

// Red sits in the lowest byte and alpha in the highest, as in ImGui's default colour packing.
glm::vec4 Unpack(ImU32 c) {
  return glm::vec4(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF, (c >> 24) & 0xFF) / 255.f;
}

// Twice the signed area of triangle a, b, p; the sign tells which side of the line from a to b the
// point lies on, and zero means on it.
float Edge(glm::vec2 a, glm::vec2 b, glm::vec2 p) {
  return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
}

}  // namespace

SoftwareRaster::SoftwareRaster(int width, int height, glm::vec4 clear)
    : _width(width), _height(height), _rgba(static_cast<std::size_t>(width) * height * 4) {
  Clear(clear);
}

void SoftwareRaster::Clear(glm::vec4 color) {
  // Adding 0.5 makes the later truncation round to nearest: 0.5 becomes 128.
  const glm::vec4 c = glm::clamp(color, 0.f, 1.f) * 255.f + 0.5f;
  for (std::size_t i = 0; i < _rgba.size(); i += 4)
    for (int k = 0; k < 4; ++k) _rgba[i + k] = static_cast<std::uint8_t>(c[k]);
}

// Doesn't check bounds: x must be below the width and yFromTop below the height, neither negative.
glm::vec4 SoftwareRaster::Pixel(int x, int yFromTop) const {
  const std::uint8_t* p = &_rgba[(static_cast<std::size_t>(yFromTop) * _width + x) * 4];
  return glm::vec4(p[0], p[1], p[2], p[3]) / 255.f;
}

void SoftwareRaster::Draw(const ImDrawData& data) {
  Texture texture;
  // The atlas owns these pixels; they are only borrowed for this call.
  ImGui::GetIO().Fonts->GetTexDataAsRGBA32(const_cast<unsigned char**>(&texture.pixels),
                                           &texture.width, &texture.height);
  const glm::vec2 origin(data.DisplayPos.x, data.DisplayPos.y);
  const glm::vec2 scale(data.FramebufferScale.x, data.FramebufferScale.y);
  for (int l = 0; l < data.CmdListsCount; ++l) {
    const ImDrawList& list = *data.CmdLists[l];
    for (const ImDrawCmd& cmd : list.CmdBuffer) {
      // Callback commands carry a function instead of triangles.
      if (cmd.UserCallback) continue;
      // The clip rectangle holds its corners as (x, y) and (z, w). The low side rounds down and
      // the high side up, so partly covered pixels are kept: 10.5 to 20.2 at scale 1 gives columns
      // 10 to 20. Limiting it to the image also keeps the writes below in bounds.
      const int clipMinX = std::max(0, static_cast<int>((cmd.ClipRect.x - origin.x) * scale.x));
      const int clipMinY = std::max(0, static_cast<int>((cmd.ClipRect.y - origin.y) * scale.y));
      const int clipMaxX =
          std::min(_width, static_cast<int>(std::ceil((cmd.ClipRect.z - origin.x) * scale.x)));
      const int clipMaxY =
          std::min(_height, static_cast<int>(std::ceil((cmd.ClipRect.w - origin.y) * scale.y)));
      for (unsigned int i = 0; i + 2 < cmd.ElemCount; i += 3) {
        const ImDrawVert* v[3];
        glm::vec2 p[3];
        for (int k = 0; k < 3; ++k) {
          // Indices count from the command's own vertex offset, not from the start of the buffer.
          v[k] = &list.VtxBuffer[static_cast<int>(
              cmd.VtxOffset + list.IdxBuffer[static_cast<int>(cmd.IdxOffset + i + k)])];
          p[k] = (glm::vec2(v[k]->pos.x, v[k]->pos.y) - origin) * scale;
        }
        const float area = Edge(p[0], p[1], p[2]);
        // A triangle with almost no area covers nothing, and dividing by it would blow up the
        // weights.
        if (std::abs(area) < 1e-8f) continue;
        const int minX =
            std::max(clipMinX, static_cast<int>(std::floor(std::min({p[0].x, p[1].x, p[2].x}))));
        const int maxX =
            std::min(clipMaxX, static_cast<int>(std::ceil(std::max({p[0].x, p[1].x, p[2].x}))));
        const int minY =
            std::max(clipMinY, static_cast<int>(std::floor(std::min({p[0].y, p[1].y, p[2].y}))));
        const int maxY =
            std::min(clipMaxY, static_cast<int>(std::ceil(std::max({p[0].y, p[1].y, p[2].y}))));
        for (int y = minY; y < maxY; ++y) {
          for (int x = minX; x < maxX; ++x) {
            const glm::vec2 centre(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
            // Each weight belongs to the vertex opposite the edge used. The area keeps its sign,
            // so dividing by it makes inside weights positive for either winding order.
            const float w0 = Edge(p[1], p[2], centre) / area;
            const float w1 = Edge(p[2], p[0], centre) / area;
            const float w2 = 1.f - w0 - w1;
            if (w0 < 0.f || w1 < 0.f || w2 < 0.f) continue;
            const glm::vec2 uv = w0 * glm::vec2(v[0]->uv.x, v[0]->uv.y) +
                                 w1 * glm::vec2(v[1]->uv.x, v[1]->uv.y) +
                                 w2 * glm::vec2(v[2]->uv.x, v[2]->uv.y);
            const glm::vec4 colour =
                (w0 * Unpack(v[0]->col) + w1 * Unpack(v[1]->col) + w2 * Unpack(v[2]->col)) *
                texture.Sample(uv);
            std::uint8_t* out = &_rgba[(static_cast<std::size_t>(y) * _width + x) * 4];
            for (int k = 0; k < 3; ++k) {
              // Source alpha over: white at alpha 0.5 on black gives 127.5, stored as 128. The cap
              // matters because the added 0.5 could push a full channel past 255.
              const float blended = colour[k] * colour.a * 255.f + out[k] * (1.f - colour.a);
              out[k] = static_cast<std::uint8_t>(std::min(255.f, blended + 0.5f));
            }
            // Alpha adds up by coverage, so an opaque background stays at 255 under a translucent
            // source.
            out[3] = static_cast<std::uint8_t>(
                std::min(255.f, colour.a * 255.f + out[3] * (1.f - colour.a) + 0.5f));
          }
        }
      }
    }
  }
}

}  // namespace engine
