#pragma once

#include <glm/glm.hpp>
#include <memory>
#include <span>
#include <vector>

#include "engine/render/RenderQueue.h"

namespace engine {
class Material;
class MeshRenderer;
}  // namespace engine

namespace Utility::RenderUtils {

// Sets values on lists of materials directly (shared ones change for every renderer using
// them). Property ids are engine::ShaderProperty::ToId of the property name. Lists must not
// hold null entries (std::invalid_argument names the index).
class MaterialExtensions {
 public:
  using Materials = std::span<const std::shared_ptr<engine::Material>>;
  using Renderers = std::span<engine::MeshRenderer* const>;

  static void SetInt(Materials materials, int shaderConst, int value);
  static void SetFloat(Materials materials, int shaderConst, float value);
  static void SetColor(Materials materials, int shaderConst, glm::vec4 color);

  // Appends each renderer's own material copies (made on first use), renderer by renderer and
  // slot by slot; the buffer is not cleared first.
  static void Gather(Renderers renderers,
                     std::vector<std::shared_ptr<engine::Material>>& materialInstanceBuffer);

  static void SetRenderQueue(Materials materials, engine::RenderQueue renderQueue);
  static void SetRenderQueue(Materials materials, int renderQueue);
  // The render queue of every material copy of every renderer.
  static void SetRenderQueue(Renderers renderers, int renderQueue);
};

}  // namespace Utility::RenderUtils
