#pragma once

#include <glm/glm.hpp>
#include <span>

namespace engine {
class MaterialPropertyBlock;
class Routine;
class MeshRenderer;
}  // namespace engine

namespace Utility::RenderUtils {

// One shader-override block per renderer, changed by anyone at any time and handed to the
// renderers once per frame, so many changes to one renderer within a frame cost one hand-over
// and no material is ever copied. A renderer's block keeps every value ever set through here,
// so later changes add to earlier ones. Values set during a frame reach the renderer at the
// next hand-over, in the frame phase of the following frame. Main thread only.
//
// Property ids are engine::ShaderProperty::ToId of the property name; colours are linear rgba.
// Lists must not hold null renderers (std::invalid_argument names the index).
class MaterialBlockLookup {
 public:
  static void SetFloat(engine::MeshRenderer& renderer, int shaderConst, float value);
  static void SetColor(engine::MeshRenderer& renderer, int shaderConst, glm::vec4 color);
  static void SetFloat(std::span<engine::MeshRenderer* const> renderers, int shaderConst,
                       float value);
  static void SetColor(std::span<engine::MeshRenderer* const> renderers, int shaderConst,
                       glm::vec4 color);

  // Gives `block` to every renderer of the list at once; the per-renderer blocks kept here are
  // left as they are (and win again at the next hand-over of a renderer changed here).
  static void SetPropBlock(std::span<engine::MeshRenderer* const> renderers,
                           const engine::MaterialPropertyBlock& block);

 private:
  friend void InstallMaterialBlockLookup();
  static engine::MaterialPropertyBlock& FetchBlock(engine::MeshRenderer& renderer);
  static void Init();
  static void HandOver();
  static engine::Routine HandOverEachFrame();
};

// Makes the per-frame hand-over start once the first scene has loaded; the app calls this
// before starting the host, once per run.
void InstallMaterialBlockLookup();

}  // namespace Utility::RenderUtils
