/*
 * Turns an image shape into ImGui primitives, layered back to front in the order they are added.
 * Paint fills the whole rectangle for the plain and rounded ones; the circle and the icons go
 * through SquareIn, so they keep their proportions in a rectangle of any aspect. Icon measures are
 * fractions of the square's half side, so an icon scales as a whole, line widths included.
 * PaintPie stands apart and works straight from a centre and a radius.
 */
#include "engine/ui/draw/UiShapes.h"

#include <array>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

using imguimath::ImRect;
using imguimath::Pack;
using imguimath::Shade;

constexpr float kPi = std::numbers::pi_v<float>;

// The largest square centred in `rect`: its centre and half side.
struct Square {
  ImVec2 c;
  float h;
  // Runs from -1 to 1 across the square. With the centre at (50, 50) and h 20, At(0.5, 0.5) is
  // (60, 40): up means a smaller y on screen. Rectangles below therefore pass the corner with the
  // larger y first, as ImGui wants the upper left one.
  ImVec2 At(float x, float y) const { return {c.x + x * h, c.y - y * h}; }  // x right, y up
};

// A 100 x 40 rectangle gives a half side of 20.
Square SquareIn(const ImRect& rect) {
  return {rect.Centre(), std::min(rect.Width(), rect.Height()) * 0.5f};
}

// Angle 0 points straight up and grows clockwise on screen, so a quarter turn points right.
ImVec2 Polar(ImVec2 centre, float radius, float angleFromTop) {
  return {centre.x + radius * std::sin(angleFromTop), centre.y - radius * std::cos(angleFromTop)};
}

void Coin(ImDrawList& list, const Square& s, glm::vec4 color) {
  list.AddCircleFilled(s.c, s.h, Pack(Shade(color, -0.25f)));
  // The face is smaller than the dark disc and lifted by 0.04 h, so the rim shows 0.1 h wide at
  // the top and 0.18 h at the bottom, like a thick edge.
  list.AddCircleFilled(ImVec2(s.c.x, s.c.y - s.h * 0.04f), s.h * 0.86f, Pack(color));
  list.AddCircle(s.c, s.h * 0.66f, Pack(Shade(color, 0.35f)), 0, s.h * 0.08f);
  list.AddRectFilled(s.At(-0.12f, 0.38f), s.At(0.12f, -0.38f), Pack(Shade(color, -0.2f)),
                     s.h * 0.12f);
}

// A star is concave, which ImGui's convex fill cannot take, so it is split into an inner pentagon
// and five triangles.
void Star(ImDrawList& list, const Square& s, glm::vec4 color) {
  const ImU32 fill = Pack(color);
  // The lower tips reach only 0.81 h below the centre while the top one reaches h above it; the
  // shift down evens that out.
  const ImVec2 centre = s.At(0.f, -0.06f);
  std::array<ImVec2, 5> inner{};
  for (int i = 0; i < 5; ++i)
    inner[static_cast<std::size_t>(i)] = Polar(centre, s.h * 0.42f, (2.f * i + 1.f) * kPi / 5.f);
  list.AddConvexPolyFilled(inner.data(), 5, fill);
  for (int i = 0; i < 5; ++i) {
    const ImVec2 tip = Polar(centre, s.h, 2.f * i * kPi / 5.f);
    // Inner corner i lies 36 degrees after tip i, so a tip stands between corners i - 1 and i.
    // Adding 4 modulo 5 wraps the first: tip 0 joins corner 4 (324 degrees) and corner 0 (36
    // degrees).
    list.AddTriangleFilled(inner[static_cast<std::size_t>((i + 4) % 5)], tip,
                           inner[static_cast<std::size_t>(i)], fill);
  }
}

void Gear(ImDrawList& list, const Square& s, glm::vec4 color) {
  const ImU32 fill = Pack(color);
  constexpr int kTeeth = 8;
  for (int i = 0; i < kTeeth; ++i) {
    const float a = 2.f * kPi * i / kTeeth;
    // Half a tooth's angle at its outer edge: 22.5 degrees times 0.45, about 10.1. The foot is 1.3
    // times as wide, and starts at 0.62 h, inside the ring's outer edge at 0.7 h, so no gap shows.
    const float half = kPi / kTeeth * 0.45f;
    list.AddQuadFilled(Polar(s.c, s.h * 0.62f, a - half * 1.3f), Polar(s.c, s.h, a - half),
                       Polar(s.c, s.h, a + half), Polar(s.c, s.h * 0.62f, a + half * 1.3f), fill);
  }
  // The body is a thick ring, so the hole shows what lies below.
  list.AddCircle(s.c, s.h * 0.5f, fill, 0, s.h * 0.4f);
}

void Speaker(ImDrawList& list, const Square& s, glm::vec4 color) {
  const ImU32 fill = Pack(color);
  list.AddRectFilled(s.At(-0.85f, 0.28f), s.At(-0.45f, -0.28f), fill, s.h * 0.06f);
  list.AddQuadFilled(s.At(-0.5f, 0.28f), s.At(0.05f, 0.72f), s.At(0.05f, -0.72f),
                     s.At(-0.5f, -0.28f), fill);
  // Two quarter circles opening to the right. PathStroke empties the path, so the arcs are not
  // joined to each other.
  for (const float radius : {0.38f, 0.7f}) {
    list.PathArcTo(s.At(0.05f, 0.f), s.h * radius, -kPi / 4.f, kPi / 4.f);
    list.PathStroke(fill, 0, s.h * 0.13f);
  }
}

void Vibration(ImDrawList& list, const Square& s, glm::vec4 color) {
  const ImU32 fill = Pack(color);
  const float line = s.h * 0.11f;
  list.AddRect(s.At(-0.36f, 0.8f), s.At(0.36f, -0.8f), fill, s.h * 0.14f, 0, line);
  list.AddRectFilled(s.At(-0.1f, -0.56f), s.At(0.1f, -0.64f), fill, s.h * 0.04f);
  for (const float side : {-1.f, 1.f}) {
    for (const float x : {0.58f, 0.82f}) {
      // The inner pair of lines is the taller, so the shaking seems to fade outwards.
      const float h = x < 0.7f ? 0.46f : 0.28f;
      list.AddLine(s.At(side * x, h), s.At(side * x, -h), fill, line);
    }
  }
}

void Finger(ImDrawList& list, const Square& s, glm::vec4 color) {
  const ImU32 fill = Pack(color);
  // A dark rim, so a white hand over the near-white track still shows its shape.
  const ImU32 edge = Pack(Shade(color, -0.85f));
  // Never thinner than 1.5 pixels: a half side of 20 would give 1.2, one of 50 gives 3.
  const float outline = std::max(1.5f, s.h * 0.06f);
  // Each part brings its own rim, and a later part covers the rims beneath it, so the order of the
  // calls below decides which edges stay visible.
  const auto part = [&](ImVec2 a, ImVec2 b, float rounding) {
    list.AddRectFilled(a, b, fill, rounding);
    list.AddRect(a, b, edge, rounding, 0, outline);
  };
  // A hand pointing up: palm and thumb, three folded fingers, the index finger over them.
  part(s.At(-0.42f, 0.02f), s.At(0.7f, -0.95f), s.h * 0.3f);
  part(s.At(-0.66f, -0.08f), s.At(-0.32f, -0.58f), s.h * 0.15f);
  part(s.At(0.06f, 0.26f), s.At(0.3f, -0.12f), s.h * 0.11f);
  part(s.At(0.28f, 0.2f), s.At(0.5f, -0.16f), s.h * 0.1f);
  part(s.At(0.48f, 0.1f), s.At(0.7f, -0.22f), s.h * 0.1f);
  part(s.At(-0.2f, 0.95f), s.At(0.08f, -0.3f), s.h * 0.14f);
}

}  // namespace

void UiShapes::Paint(ImDrawList& list, ImageShape shape, const ImRect& rect, glm::vec4 color,
                     float cornerRadius) {
  const Square square = SquareIn(rect);
  switch (shape) {
    case ImageShape::Solid:
      list.AddRectFilled(rect.min, rect.max, Pack(color));
      return;
    case ImageShape::RoundedRect: {
      // Capped at half the shorter side, where the ends become half circles: 30 on a 100 x 40
      // rectangle becomes 20. A negative radius ends as 0 below.
      const float rounding = std::min(cornerRadius, std::min(rect.Width(), rect.Height()) * 0.5f);
      list.AddRectFilled(rect.min, rect.max, Pack(color), std::max(rounding, 0.f));
      return;
    }
    case ImageShape::Circle:
      list.AddCircleFilled(square.c, square.h, Pack(color));
      return;
    case ImageShape::Coin:
      Coin(list, square, color);
      return;
    case ImageShape::Star:
      Star(list, square, color);
      return;
    case ImageShape::Gear:
      Gear(list, square, color);
      return;
    case ImageShape::Sound:
      Speaker(list, square, color);
      return;
    case ImageShape::Vibration:
      Vibration(list, square, color);
      return;
    case ImageShape::Finger:
      Finger(list, square, color);
      return;
  }
}

void UiShapes::PaintPie(ImDrawList& list, ImVec2 centre, float radius, float fraction,
                        ImU32 color) {
  // Quarter turns at most per fan, so each stays convex.
  float start = 0.f;
  // Nothing is drawn at 0 or below, and above 1 counts as a full turn. A fraction of 0.6 is 216
  // degrees, drawn as fans of 90, 90 and 36.
  const float end = std::clamp(fraction, 0.f, 1.f) * 2.f * kPi;
  while (start < end) {
    const float stop = std::min(end, start + kPi / 2.f);
    list.PathLineTo(centre);
    // ImGui measures angles from +X, clockwise on screen (y down); ours start at the top.
    list.PathArcTo(centre, radius, start - kPi / 2.f, stop - kPi / 2.f);
    // Filling also empties the path, so the next fan starts again from the centre.
    list.PathFillConvex(color);
    start = stop;
  }
}

}  // namespace engine
