/*
 * Gathers particles and trails into one shared list of corner vertices and triangle indices. Both
 * builders hand their corners to AddQuad, which appends after whatever is already stored, so
 * systems and trails can be mixed in any order until Clear empties both lists. Corners are stored
 * in world space.
 */
#include "engine/gl/SpriteBuffer.h"

#include "engine/effects/ParticleSystem.h"
#include "engine/effects/TrailRenderer.h"

namespace engine::gl {

void SpriteBuffer::Clear() {
  _vertices.clear();
  _indices.clear();
}

void SpriteBuffer::AddQuad(const SpriteVertex (&corners)[4]) {
  const auto base = static_cast<std::uint32_t>(_vertices.size());
  _vertices.insert(_vertices.end(), std::begin(corners), std::end(corners));
  // The two triangles share the diagonal from corner 0 to corner 2, so corners must run in order
  // around the quad. With 8 vertices stored, the indices are 8, 9, 10 and 8, 10, 11.
  _indices.insert(_indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

void SpriteBuffer::AddParticles(const ParticleSystem& system, const Facing& facing) {
  const bool local = system.Desc().space == ParticleSpace::Local;
  const glm::mat4& toWorld = system.transform().LocalToWorldMatrix();
  for (const ParticleSystem::Particle& p : system.Particles()) {
    if (p.size <= 0.f || p.color.a <= 0.f) continue;
    // Only the centre goes through the transform: scaling the object spreads local particles
    // without resizing them.
    const glm::vec3 centre = local ? glm::vec3(toWorld * glm::vec4(p.position, 1.f)) : p.position;
    const glm::vec3 r = facing.right * (p.size * 0.5f), u = facing.up * (p.size * 0.5f);
    AddQuad({{centre - r - u, {0.f, 0.f}, p.color},
             {centre + r - u, {1.f, 0.f}, p.color},
             {centre + r + u, {1.f, 1.f}, p.color},
             {centre - r + u, {0.f, 1.f}, p.color}});
  }
}

void SpriteBuffer::AddTrail(const TrailRenderer& trail, glm::vec3 head, float now,
                            const Facing& facing) {
  const auto points = trail.Points();
  if (points.empty()) return;
  // Walks from the head back to the oldest point; each segment is its own quad, so trails of
  // any length share one draw.
  glm::vec3 nearPos = head;
  float nearAge = 0.f;
  for (std::size_t i = points.size(); i-- > 0;) {
    const glm::vec3 farPos = points[i].position;
    const float farAge = now - points[i].birthTime;
    const glm::vec3 along = nearPos - farPos;
    if (glm::dot(along, along) > 1e-8f) {
      // At right angles to both the segment and the line to the eye, so the ribbon shows the
      // camera its flat side. It vanishes when the segment points straight at the eye, hence the
      // fallback below.
      glm::vec3 side = glm::cross(along, facing.eye - (nearPos + farPos) * 0.5f);
      const float length = glm::length(side);
      side = length > 1e-6f ? side / length : facing.right;
      const glm::vec3 nearSide = side * (trail.WidthAt(nearAge) * 0.5f);
      const glm::vec3 farSide = side * (trail.WidthAt(farAge) * 0.5f);
      const glm::vec4 nearColor = trail.ColorAt(nearAge), farColor = trail.ColorAt(farAge);
      AddQuad({{farPos - farSide, {0.5f, 0.f}, farColor},
               {nearPos - nearSide, {0.5f, 0.f}, nearColor},
               {nearPos + nearSide, {0.5f, 1.f}, nearColor},
               {farPos + farSide, {0.5f, 1.f}, farColor}});
    }
    nearPos = farPos;
    nearAge = farAge;
  }
}

}  // namespace engine::gl
