#include "engine/gl/MeshBatches.h"

#include <algorithm>
#include <optional>

#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderQueue.h"
#include "engine/render/ShaderProperty.h"

namespace engine::gl {
namespace {

constexpr int kTransparentQueue = static_cast<int>(RenderQueue::Transparent);
// After every opaque queue: the planes lie under the world, so early depth testing rejects
// them wherever the world already covers the picture.
constexpr int kExtraPlaneQueue = kTransparentQueue - 1;

bool Blends(int queue) { return queue >= kTransparentQueue; }

// The order of the bands both sorts keep: the opaque by queue, then the transparent far first
// (those are then in their final order). Empty where a and b fall in one opaque queue.
template <typename E>
std::optional<bool> BandOrder(const E& a, const E& b) {
  if (Blends(a.queue) != Blends(b.queue)) return Blends(b.queue);
  if (Blends(a.queue)) return a.depth > b.depth;
  if (a.queue != b.queue) return a.queue < b.queue;
  return std::nullopt;
}

// Entries that one instanced draw takes: one opaque queue and one mesh.
template <typename E>
bool SameBatch(const E& a, const E& b) {
  return !Blends(a.queue) && a.queue == b.queue && a.mesh == b.mesh;
}

}  // namespace

MeshInstance ResolveInstance(const MeshRenderer& renderer) {
  MeshInstance instance;
  instance.model = renderer.transform().LocalToWorldMatrix();
  if (const Material* material = renderer.DrawnMaterial(0)) {
    instance.color = material->Color();
    instance.emission = material->EmissionColor();
  }
  const MaterialPropertyBlock& block = renderer.PropertyBlock();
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
  for (const MeshInstance& plane : extraPlanes)
    _entries.push_back({kExtraPlaneQueue, PrimitiveMesh::Plane, nullptr, plane});
  for (const MeshRenderer* renderer : renderers) {
    const Material* material = renderer->DrawnMaterial(0);
    if (!material) continue;  // nothing to draw it with
    Entry entry{material->RenderQueueValue(), renderer->Mesh(), material,
                ResolveInstance(*renderer)};
    if (entry.instance.color.a <= 0.f) continue;
    if (entry.instance.color.a < 1.f) entry.queue = std::max(entry.queue, kTransparentQueue);
    _entries.push_back(entry);
  }
  for (Entry& entry : _entries) {
    const glm::vec3 offset = glm::vec3(entry.instance.model[3]) - eye;
    entry.depth = glm::dot(offset, offset);
  }
  // First grouped, each group near to far, to find each batch's and group's nearest ...
  std::sort(_entries.begin(), _entries.end(), [](const Entry& a, const Entry& b) {
    if (const auto order = BandOrder(a, b)) return *order;
    if (a.mesh != b.mesh) return a.mesh < b.mesh;
    if (a.material != b.material) return std::less<const Material*>()(a.material, b.material);
    return a.depth < b.depth;
  });
  for (std::size_t run = 0; run < _entries.size();) {
    std::size_t end = run + 1;
    float nearest = _entries[run].depth;
    for (; end < _entries.size() && SameBatch(_entries[run], _entries[end]); ++end)
      nearest = std::min(nearest, _entries[end].depth);
    for (std::size_t i = run; i < end; ++i) {
      _entries[i].batchNearest = nearest;
      const bool groupStart = i == run || _entries[i].material != _entries[i - 1].material;
      _entries[i].groupNearest = groupStart ? _entries[i].depth : _entries[i - 1].groupNearest;
    }
    run = end;
  }
  // ... then the opaque front to back by batch, by group and within it, so early depth testing
  // rejects what nearer parts hide.
  std::sort(_entries.begin(), _entries.end(), [](const Entry& a, const Entry& b) {
    if (const auto order = BandOrder(a, b)) return *order;
    if (a.batchNearest != b.batchNearest) return a.batchNearest < b.batchNearest;
    if (a.mesh != b.mesh) return a.mesh < b.mesh;
    if (a.groupNearest != b.groupNearest) return a.groupNearest < b.groupNearest;
    if (a.material != b.material) return std::less<const Material*>()(a.material, b.material);
    return a.depth < b.depth;
  });
  for (const Entry& entry : _entries) {
    const bool transparent = Blends(entry.queue);
    const bool casts = entry.material != nullptr;
    const int index = static_cast<int>(_instances.size());
    _instances.push_back(entry.instance);
    if (!_batches.empty()) {
      MeshBatch& last = _batches.back();
      if (last.mesh == entry.mesh && last.transparent == transparent && last.castsShadow == casts) {
        ++last.count;
        continue;
      }
    }
    _batches.push_back({entry.mesh, index, 1, transparent, casts});
  }
}

}  // namespace engine::gl
