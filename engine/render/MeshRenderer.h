#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Material.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/PrimitiveMesh.h"

namespace engine {

struct MeshRendererDesc {
  PrimitiveMesh mesh = PrimitiveMesh::Box;
  std::vector<std::shared_ptr<Material>> materials;  // one per slot; shared, not copied
};

// Draws one primitive mesh at its object's transform with one material per slot, plus this
// renderer's own property overrides. A renderer enabled on an active object is listed in
// RenderWorld, which is what the GL renderer walks.
//
// Shared materials are drawn as they are until Materials() is called: from then on the
// renderer draws with its own copies (instances), made once, so per-object changes never leak
// into the shared material. SetSharedMaterials drops the copies.
class MeshRenderer final : public Component {
 public:
  explicit MeshRenderer(MeshRendererDesc desc = {});

  PrimitiveMesh Mesh() const { return _mesh; }
  void SetMesh(PrimitiveMesh mesh) { _mesh = mesh; }

  const std::vector<std::shared_ptr<Material>>& SharedMaterials() const { return _shared; }
  const std::shared_ptr<Material>& SharedMaterial() const;  // slot 0, or null
  void SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials);
  void SetSharedMaterial(std::shared_ptr<Material> material);  // slot 0

  // This renderer's own copies of its materials, made on the first call.
  const std::vector<std::shared_ptr<Material>>& Materials();
  Material* GetMaterial();  // slot 0's copy, or null when there are no slots
  bool HasMaterialInstances() const { return !_instances.empty(); }

  // What is drawn in each slot: the copy when there is one, else the shared material.
  int MaterialCount() const { return static_cast<int>(_shared.size()); }
  const Material* DrawnMaterial(int slot) const;

  // The per-renderer overrides, applied over every slot's material. Setting copies the block;
  // an empty block removes the overrides.
  void SetPropertyBlock(const MaterialPropertyBlock& block) { _block = block; }
  void GetPropertyBlock(MaterialPropertyBlock& out) const { out = _block; }
  const MaterialPropertyBlock& PropertyBlock() const { return _block; }
  bool HasPropertyBlock() const { return !_block.IsEmpty(); }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  PrimitiveMesh _mesh;
  std::vector<std::shared_ptr<Material>> _shared;
  std::vector<std::shared_ptr<Material>> _instances;  // empty, or one per slot
  MaterialPropertyBlock _block;
};

}  // namespace engine
