#pragma once

#include <glm/glm.hpp>
#include <optional>
#include <span>
#include <vector>

#include "engine/render/PrimitiveMesh.h"

namespace engine {
class Material;
class MeshRenderer;
}  // namespace engine

namespace engine::gl {

// What one mesh renderer contributes to a frame: its world matrix and the colours its material
// and property block resolve to. Laid out as the instance buffer's vertex attributes.
struct MeshInstance {
  glm::mat4 model{1.f};
  glm::vec4 color{1.f};
  glm::vec4 emission{0.f};
};

// Consecutive instances drawn with one instanced call.
struct MeshBatch {
  PrimitiveMesh mesh = PrimitiveMesh::Box;
  int detail = 0;  // the mesh's level of detail (see DetailFor)
  int first = 0;  // into MeshBatches::Instances()
  int count = 0;
  bool transparent = false;
  bool castsShadow = true;  // the extra planes lie under everything and cast nothing
};

// Turns the render world's mesh renderers into as few draws as there can be. A material's
// colour and emission are per-instance data, so every opaque renderer of one mesh shares a
// draw whatever its material; within it instances stay grouped by material. Opaque batches
// come first, by render queue, and within a queue front to back (the batch with the nearest
// instance first, in it the material with the nearest first, each near to far), so early depth
// testing spares what is hidden; then the transparent ones (queue Transparent and later, or a
// colour with alpha below 1), back to front from the eye so blending reads right. Distances are
// those of the instances' centres.
//
// A pass with a view (PassView::viewProjection) draws only the instances whose bounds reach
// into its frustum, and each round mesh at the level of detail its size in the picture needs.
//
// The storage is kept between frames: once it has grown to the scene, Build allocates nothing.
class MeshBatches {
 public:
  // What a pass sees.
  struct PassView {
    glm::vec3 eye{0.f};  // distances are taken from here
    // Clip space of the pass; none: every instance, at the finest detail.
    std::optional<glm::mat4> viewProjection;
    float height = 0.f;        // of the picture, pixels
    bool castersOnly = false;  // the shadow map's: opaque instances that cast a shadow
  };

  // `extraPlanes`: instances of no renderer (the look's ground), drawn after the other opaque
  // batches as planes that cast no shadow.
  void Build(std::span<MeshRenderer* const> renderers, const PassView& view,
             std::span<const MeshInstance> extraPlanes = {});

  std::span<const MeshInstance> Instances() const { return _instances; }
  std::span<const MeshBatch> Batches() const { return _batches; }

 private:
  struct Entry {
    int queue;
    PrimitiveMesh mesh;
    int detail;
    const Material* material;
    MeshInstance instance;
    float depth = 0.f;         // squared distance of its centre from the eye
    float batchNearest = 0.f;  // the least depth in its batch (opaque only)
    float groupNearest = 0.f;  // and among its batch's instances of its material
  };

  std::vector<Entry> _entries;
  std::vector<MeshInstance> _instances;
  std::vector<MeshBatch> _batches;
};

// The colours a renderer draws slot 0 with: its material's, overridden by its property block.
MeshInstance ResolveInstance(const MeshRenderer& renderer);

}  // namespace engine::gl
