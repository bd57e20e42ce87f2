#include "engine/gl/PrimitiveGeometry.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/constants.hpp>

namespace engine::gl {
namespace {

// The round meshes' tessellations, finest first: around, and rings per half sphere.
struct Tessellation {
  int segments, rings;
};
constexpr Tessellation kTessellations[kDetailLevels] = {{24, 8}, {12, 4}, {8, 2}};
// The least radius on screen, pixels, that each level is used from: below it the next, coarser
// one strays from the true outline by under about a pixel.
constexpr float kLeastRadius[kDetailLevels - 1] = {24.f, 8.f};

std::uint16_t Add(Geometry& g, glm::vec3 position, glm::vec3 normal) {
  g.vertices.push_back({position, normal});
  return static_cast<std::uint16_t>(g.vertices.size() - 1);
}

// The triangle a, b, c as seen from outside: counter-clockwise about `outward`.
void Triangle(Geometry& g, std::uint16_t a, std::uint16_t b, std::uint16_t c, glm::vec3 outward) {
  const glm::vec3 pa = g.vertices[a].position, pb = g.vertices[b].position,
                  pc = g.vertices[c].position;
  if (glm::dot(glm::cross(pb - pa, pc - pa), outward) < 0.f) std::swap(b, c);
  g.indices.insert(g.indices.end(), {a, b, c});
}

// A flat quad: corner + u*s + v*t for s, t in [0, 1], facing `normal`.
void Quad(Geometry& g, glm::vec3 corner, glm::vec3 u, glm::vec3 v, glm::vec3 normal) {
  const auto a = Add(g, corner, normal), b = Add(g, corner + u, normal),
             c = Add(g, corner + u + v, normal), d = Add(g, corner + v, normal);
  Triangle(g, a, b, c, normal);
  Triangle(g, a, c, d, normal);
}

void Box(Geometry& g) {
  for (int axis = 0; axis < 3; ++axis)
    for (float side : {-1.f, 1.f}) {
      glm::vec3 n(0.f), u(0.f), v(0.f);
      n[axis] = side;
      u[(axis + 1) % 3] = 1.f;
      v[(axis + 2) % 3] = 1.f;
      Quad(g, n * 0.5f - (u + v) * 0.5f, u, v, n);
    }
}

// A ring of vertices at height y with radius r, normals given per vertex.
std::uint16_t Ring(Geometry& g, int segments, float y, float r, float normalY, float normalR) {
  const auto first = static_cast<std::uint16_t>(g.vertices.size());
  for (int i = 0; i <= segments; ++i) {
    const float a = glm::two_pi<float>() * float(i) / float(segments);
    const glm::vec3 around(std::cos(a), 0.f, std::sin(a));
    Add(g, around * r + glm::vec3(0, y, 0),
        glm::normalize(around * normalR + glm::vec3(0, normalY, 0)));
  }
  return first;
}

// Joins two rings made by Ring into a band facing the way their normals point.
void Band(Geometry& g, int segments, std::uint16_t lower, std::uint16_t upper) {
  for (int i = 0; i < segments; ++i) {
    const auto a = std::uint16_t(lower + i), b = std::uint16_t(lower + i + 1),
               c = std::uint16_t(upper + i + 1), d = std::uint16_t(upper + i);
    const glm::vec3 out = g.vertices[a].normal + g.vertices[c].normal;
    Triangle(g, a, b, c, out);
    Triangle(g, a, c, d, out);
  }
}

void Cap(Geometry& g, int segments, float y, float r, float facing) {
  const glm::vec3 n(0.f, facing, 0.f);
  const auto centre = Add(g, {0.f, y, 0.f}, n);
  const auto ring = Ring(g, segments, y, r, facing, 0.f);
  for (int i = 0; i < segments; ++i)
    Triangle(g, centre, std::uint16_t(ring + i), std::uint16_t(ring + i + 1), n);
}

// Half spheres of radius r, their flat sides at heights `bottom` and `top`, with a band
// between (zero long for the sphere).
void Rounded(Geometry& g, Tessellation t, float r, float bottom, float top) {
  std::uint16_t previous = 0;
  bool first = true;
  const auto ringAt = [&](float angle, float centreY) {
    const float y = std::sin(angle), across = std::cos(angle);
    return Ring(g, t.segments, centreY + y * r, across * r, y, across);
  };
  for (int k = 0; k <= t.rings; ++k) {
    const float angle = -glm::half_pi<float>() + glm::half_pi<float>() * float(k) / float(t.rings);
    const std::uint16_t ring = ringAt(angle, bottom);
    if (!first) Band(g, t.segments, previous, ring);
    previous = ring;
    first = false;
  }
  for (int k = 0; k <= t.rings; ++k) {
    const float angle = glm::half_pi<float>() * float(k) / float(t.rings);
    const std::uint16_t ring = ringAt(angle, top);
    Band(g, t.segments, previous, ring);
    previous = ring;
  }
}

void Cylinder(Geometry& g, int segments) {
  const auto lower = Ring(g, segments, -1.f, 0.5f, 0.f, 1.f);
  const auto upper = Ring(g, segments, 1.f, 0.5f, 0.f, 1.f);
  Band(g, segments, lower, upper);
  Cap(g, segments, -1.f, 0.5f, -1.f);
  Cap(g, segments, 1.f, 0.5f, 1.f);
}

}  // namespace

bool IsRound(PrimitiveMesh mesh) {
  return mesh == PrimitiveMesh::Sphere || mesh == PrimitiveMesh::Capsule ||
         mesh == PrimitiveMesh::Cylinder;
}

float BoundingRadius(PrimitiveMesh mesh) {
  switch (mesh) {
    case PrimitiveMesh::Box:
      return std::sqrt(0.75f);
    case PrimitiveMesh::Sphere:
      return 0.5f;
    case PrimitiveMesh::Capsule:
      return 1.f;
    case PrimitiveMesh::Cylinder:
      return std::sqrt(1.25f);
    case PrimitiveMesh::Plane:
      return std::sqrt(50.f);
    case PrimitiveMesh::Quad:
      return std::sqrt(0.5f);
  }
  return 0.f;
}

int DetailFor(PrimitiveMesh mesh, float radiusOnScreen) {
  if (!IsRound(mesh)) return 0;
  int detail = 0;
  while (detail < kDetailLevels - 1 && radiusOnScreen < kLeastRadius[detail]) ++detail;
  return detail;
}

Geometry BuildGeometry(PrimitiveMesh mesh, int detail) {
  const Tessellation t = kTessellations[std::clamp(detail, 0, kDetailLevels - 1)];
  Geometry g;
  switch (mesh) {
    case PrimitiveMesh::Box:
      Box(g);
      break;
    case PrimitiveMesh::Sphere:
      Rounded(g, t, 0.5f, 0.f, 0.f);
      break;
    case PrimitiveMesh::Capsule:
      Rounded(g, t, 0.5f, -0.5f, 0.5f);
      break;
    case PrimitiveMesh::Cylinder:
      Cylinder(g, t.segments);
      break;
    case PrimitiveMesh::Plane:
      Quad(g, {-5.f, 0.f, -5.f}, {10.f, 0, 0}, {0, 0, 10.f}, {0, 1, 0});
      break;
    case PrimitiveMesh::Quad:
      Quad(g, {-0.5f, -0.5f, 0.f}, {1.f, 0, 0}, {0, 1.f, 0}, {0, 0, -1});
      break;
  }
  return g;
}

}  // namespace engine::gl
