/*
 * Sorts a frame's mesh renderers into an order that is right for blending and cheap to draw, then
 * cuts it into instanced batches. Build gathers entries with their resolved colours, sorts them,
 * and copies the instances out in that order, so each batch is a contiguous range of the instance
 * list. The previous result is overwritten, so spans taken from it must not be used after the next
 * Build.
 */
#include "engine/gl/MeshBatches.h"

#include <algorithm>

#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderQueue.h"
#include "engine/render/ShaderProperty.h"

namespace engine::gl {
namespace {

constexpr int kTransparentQueue = static_cast<int>(RenderQueue::Transparent);

}  // namespace

MeshInstance ResolveInstance(const MeshRenderer& renderer) {
  MeshInstance instance;
  instance.model = renderer.transform().LocalToWorldMatrix();
  if (const Material* material = renderer.DrawnMaterial(0)) {
    instance.color = material->Color();
    instance.emission = material->EmissionColor();
  }
  const MaterialPropertyBlock& block = renderer.PropertyBlock();
  // Colour and emission are overridden separately; a block that sets one leaves the material's
  // value for the other.
  if (auto color = block.GetColor(ShaderProperty::ColorId())) instance.color = *color;
  if (auto emission = block.GetColor(ShaderProperty::EmissionColorId()))
    instance.emission = *emission;
  return instance;
}

void MeshBatches::Build(std::span<MeshRenderer* const> renderers, glm::vec3 eye,
                        std::span<const MeshInstance> extraPlanes) {
  _entries.clear();
  _instances.clear();
  _batches.clear();
  // A null material marks these planes as casting no shadow further down. They also skip the alpha
  // tests, so they stay opaque whatever their colour.
  for (const MeshInstance& plane : extraPlanes)
    _entries.push_back(
        {static_cast<int>(RenderQueue::Background), PrimitiveMesh::Plane, nullptr, 0.f, plane});
  for (const MeshRenderer* renderer : renderers) {
    const Material* material = renderer->DrawnMaterial(0);
    if (!material) continue;  // nothing to draw it with
    Entry entry{material->RenderQueueValue(), renderer->Mesh(), material, 0.f,
                ResolveInstance(*renderer)};
    if (entry.instance.color.a <= 0.f) continue;
    // A see-through colour lifts an earlier queue to Transparent, while a later queue keeps its
    // own value.
    if (entry.instance.color.a < 1.f) entry.queue = std::max(entry.queue, kTransparentQueue);
    if (entry.queue >= kTransparentQueue) {
      const glm::vec3 offset = glm::vec3(entry.instance.model[3]) - eye;
      // The squared distance sorts the same way as the distance and saves a square root.
      entry.depth = glm::dot(offset, offset);
    }
    _entries.push_back(entry);
  }
  std::sort(_entries.begin(), _entries.end(), [](const Entry& a, const Entry& b) {
    const bool aBlend = a.queue >= kTransparentQueue, bBlend = b.queue >= kTransparentQueue;
    if (aBlend != bBlend) return bBlend;
    // Among transparent entries only depth decides, even between different queues.
    if (aBlend) return a.depth > b.depth;  // far first
    if (a.queue != b.queue) return a.queue < b.queue;
    if (a.mesh != b.mesh) return a.mesh < b.mesh;
    // std::less gives a consistent order for unrelated pointers, which the built-in < does not
    // promise.
    return std::less<const Material*>()(a.material, b.material);
  });
  for (const Entry& entry : _entries) {
    const bool transparent = entry.queue >= kTransparentQueue;
    const bool casts = entry.material != nullptr;
    const int index = static_cast<int>(_instances.size());
    _instances.push_back(entry.instance);
    if (!_batches.empty()) {
      MeshBatch& last = _batches.back();
      // Material is left out of the test because its colours travel with the instance. Opaque box,
      // box, plane become two batches, first 0 with count 2 and first 2 with count 1; a
      // transparent sphere between two transparent boxes splits them into three, since merging
      // would break the depth order.
      if (last.mesh == entry.mesh && last.transparent == transparent && last.castsShadow == casts) {
        ++last.count;
        continue;
      }
    }
    _batches.push_back({entry.mesh, index, 1, transparent, casts});
  }
}

}  // namespace engine::gl
