#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <span>
#include <vector>

namespace engine {
class ParticleSystem;
class TrailRenderer;
}  // namespace engine

namespace engine::gl {

// One corner of a camera-facing quad or trail strip. uv spans [0, 1] across the sprite; the
// shader fades its edges from it (a trail keeps u at 0.5 so only its sides fade).
struct SpriteVertex {
  glm::vec3 position;
  glm::vec2 uv;
  glm::vec4 color;  // linear, straight alpha
};

// The camera the sprites face: its right and up axes and its position, world space.
struct Facing {
  glm::vec3 eye{0.f};
  glm::vec3 right{1.f, 0.f, 0.f};
  glm::vec3 up{0.f, 1.f, 0.f};
};

// Particles and trails as indexed triangles, built on the CPU each frame and drawn in one
// blended call. The storage is kept between frames: once grown, building allocates nothing.
class SpriteBuffer {
 public:
  void Clear();
  void AddParticles(const ParticleSystem& system, const Facing& facing);
  // The ribbon through the trail's points and on to `head` (the object's present place), its
  // width and colour by each point's age at game time `now`.
  void AddTrail(const TrailRenderer& trail, glm::vec3 head, float now, const Facing& facing);

  std::span<const SpriteVertex> Vertices() const { return _vertices; }
  std::span<const std::uint32_t> Indices() const { return _indices; }

 private:
  void AddQuad(const SpriteVertex (&corners)[4]);

  std::vector<SpriteVertex> _vertices;
  std::vector<std::uint32_t> _indices;
};

}  // namespace engine::gl
