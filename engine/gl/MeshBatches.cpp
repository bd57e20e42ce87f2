#include "engine/gl/MeshBatches.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

#include "engine/gl/PrimitiveGeometry.h"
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

// Entries that share a mesh and a level of detail can share a draw.
template <typename A, typename B>
bool SameShape(const A& a, const B& b) {
  return a.mesh == b.mesh && a.detail == b.detail;
}

// Entries that one instanced draw takes: one opaque queue and one mesh.
template <typename E>
bool SameBatch(const E& a, const E& b) {
  return !Blends(a.queue) && a.queue == b.queue && SameShape(a, b);
}

// The six planes of a clip space, facing in: a point p is inside where dot(xyz, p) + w >= 0
// for each.
std::array<glm::vec4, 6> FrustumPlanes(const glm::mat4& clip) {
  const auto row = [&](int i) { return glm::vec4(clip[0][i], clip[1][i], clip[2][i], clip[3][i]); };
  return {row(3) + row(0), row(3) - row(0), row(3) + row(1),
          row(3) - row(1), row(3) + row(2), row(3) - row(2)};
}

float ColumnLength(const glm::mat4& model, int column) {
  return glm::length(glm::vec3(model[column]));
}

// The sphere around an instance, in the world: the mesh's, grown by its largest scale.
float WorldRadius(PrimitiveMesh mesh, const glm::mat4& model) {
  return BoundingRadius(mesh) *
         std::max({ColumnLength(model, 0), ColumnLength(model, 1), ColumnLength(model, 2)});
}

// The world radius of a round mesh's cross-section: about its Y axis, or a sphere's widest.
float RoundRadius(PrimitiveMesh mesh, const glm::mat4& model) {
  const float across = std::max(ColumnLength(model, 0), ColumnLength(model, 2));
  return 0.5f * (mesh == PrimitiveMesh::Sphere ? std::max(across, ColumnLength(model, 1)) : across);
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
  // Colour and emission are overridden separately; a block that sets one leaves the material's
  // value for the other.
  if (auto color = block.GetColor(ShaderProperty::ColorId())) instance.color = *color;
  if (auto emission = block.GetColor(ShaderProperty::EmissionColorId()))
    instance.emission = *emission;
  return instance;
}

void MeshBatches::Build(std::span<MeshRenderer* const> renderers, const PassView& view,
                        std::span<const MeshInstance> extraPlanes) {
  _entries.clear();
  _instances.clear();
  _batches.clear();
  if (!view.castersOnly)
    for (const MeshInstance& plane : extraPlanes)
      _entries.push_back({kExtraPlaneQueue, PrimitiveMesh::Plane, 0, nullptr, plane});
  for (const MeshRenderer* renderer : renderers) {
    const Material* material = renderer->DrawnMaterial(0);
    if (!material) continue;  // nothing to draw it with
    Entry entry{material->RenderQueueValue(), renderer->Mesh(), 0, material,
                ResolveInstance(*renderer)};
    if (entry.instance.color.a <= 0.f) continue;
    if (entry.instance.color.a < 1.f) entry.queue = std::max(entry.queue, kTransparentQueue);
    if (view.castersOnly && Blends(entry.queue)) continue;
    _entries.push_back(entry);
  }
  if (view.viewProjection) {
    const glm::mat4& clip = *view.viewProjection;
    const std::array<glm::vec4, 6> planes = FrustumPlanes(clip);
    // Pixels per world unit at clip w = 1, up the picture.
    const float focal =
        0.5f * view.height * glm::length(glm::vec3(clip[0][1], clip[1][1], clip[2][1]));
    const glm::vec4 clipW(clip[0][3], clip[1][3], clip[2][3], clip[3][3]);
    const bool perspective = glm::vec3(clipW) != glm::vec3(0.f);  // else w is 1 everywhere
    std::size_t kept = 0;
    for (Entry& entry : _entries) {
      const glm::mat4& model = entry.instance.model;
      const glm::vec4 centre(glm::vec3(model[3]), 1.f);
      const float radius = WorldRadius(entry.mesh, model);
      const bool outside = std::any_of(planes.begin(), planes.end(), [&](const glm::vec4& plane) {
        return glm::dot(plane, centre) < -radius * glm::length(glm::vec3(plane));
      });
      if (outside) continue;
      const float w = glm::dot(clipW, centre);
      if (!perspective || w > radius)  // one that may reach the eye keeps the finest
        entry.detail = DetailFor(entry.mesh, RoundRadius(entry.mesh, model) * focal / w);
      _entries[kept++] = entry;
    }
    _entries.erase(_entries.begin() + std::ptrdiff_t(kept), _entries.end());
  }
  for (Entry& entry : _entries) {
    const glm::vec3 offset = glm::vec3(entry.instance.model[3]) - view.eye;
    entry.depth = glm::dot(offset, offset);
  }
  // First grouped, each group near to far, to find each batch's and group's nearest ...
  std::sort(_entries.begin(), _entries.end(), [](const Entry& a, const Entry& b) {
    if (const auto order = BandOrder(a, b)) return *order;
    if (a.mesh != b.mesh) return a.mesh < b.mesh;
    if (a.detail != b.detail) return a.detail < b.detail;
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
    if (a.detail != b.detail) return a.detail < b.detail;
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
      if (SameShape(last, entry) && last.transparent == transparent && last.castsShadow == casts) {
        ++last.count;
        continue;
      }
    }
    _batches.push_back({entry.mesh, entry.detail, index, 1, transparent, casts});
  }
}

}  // namespace engine::gl
