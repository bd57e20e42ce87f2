/*
 * Keeps two parallel lists, the shared materials and this renderer's copies, and draws from the
 * copies once they exist. Both setters of shared materials empty the copies, so the next
 * Materials() call builds them afresh.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/render/RenderWorld.h"

namespace engine {

MeshRenderer::MeshRenderer(MeshRendererDesc desc)
    : _mesh(desc.mesh), _shared(std::move(desc.materials)) {}

const std::shared_ptr<Material>& MeshRenderer::SharedMaterial() const {
  static const std::shared_ptr<Material> none;
  return _shared.empty() ? none : _shared.front();
}

void MeshRenderer::SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials) {
  _shared = std::move(materials);
  _instances.clear();
}

void MeshRenderer::SetSharedMaterial(std::shared_ptr<Material> material) {
  // With no slots yet, one is made so that front() is valid.
  if (_shared.empty()) _shared.resize(1);
  _shared.front() = std::move(material);
  _instances.clear();
}

const std::vector<std::shared_ptr<Material>>& MeshRenderer::Materials() {
  if (_instances.empty() && !_shared.empty()) {
    _instances.reserve(_shared.size());
    // A null slot stays null in the copies, so both lists keep the same length and indices.
    for (const auto& shared : _shared)
      _instances.push_back(shared ? shared->CreateInstance() : nullptr);
  }
  return _instances;
}

Material* MeshRenderer::GetMaterial() {
  const auto& instances = Materials();
  return instances.empty() ? nullptr : instances.front().get();
}

const Material* MeshRenderer::DrawnMaterial(int slot) const {
  const auto index = static_cast<std::size_t>(slot);
  // Checking against _shared covers both lists, since the copies are either absent or equal in
  // number.
  if (slot < 0 || index >= _shared.size()) return nullptr;
  return _instances.empty() ? _shared[index].get() : _instances[index].get();
}

void MeshRenderer::OnEnable() { RenderWorld::Add(*this); }
void MeshRenderer::OnDisable() { RenderWorld::Remove(*this); }

}  // namespace engine
