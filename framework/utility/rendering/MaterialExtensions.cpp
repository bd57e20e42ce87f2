/*
 * Applies one material setter to each element of a list through ForEach, which checks the pointer
 * and passes the object on by reference. Values go straight into the materials; nothing is queued
 * or kept here.
 */
#include "framework/utility/rendering/MaterialExtensions.h"

#include <stdexcept>
#include <string>

#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

namespace Utility::RenderUtils {
namespace {

// Needs only `!` and `*` from an element, so it serves both shared material pointers and raw
// renderer pointers.
template <class Each, class List>
void ForEach(const List& list, const char* what, Each each) {
  for (std::size_t i = 0; i < list.size(); ++i) {
    // Checked in step with the work: a null at index 3 throws after elements 0 to 2 were changed,
    // and they stay changed.
    if (!list[i])
      throw std::invalid_argument(std::string("MaterialExtensions:: ") + what +
                                  " list holds nothing at index " + std::to_string(i));
    each(*list[i]);
  }
}

}  // namespace

void MaterialExtensions::SetInt(Materials materials, int shaderConst, int value) {
  ForEach(materials, "material", [&](engine::Material& m) { m.SetInt(shaderConst, value); });
}

void MaterialExtensions::SetFloat(Materials materials, int shaderConst, float value) {
  ForEach(materials, "material", [&](engine::Material& m) { m.SetFloat(shaderConst, value); });
}

void MaterialExtensions::SetColor(Materials materials, int shaderConst, glm::vec4 color) {
  ForEach(materials, "material", [&](engine::Material& m) { m.SetColor(shaderConst, color); });
}

void MaterialExtensions::Gather(Renderers renderers,
                                std::vector<std::shared_ptr<engine::Material>>& buffer) {
  ForEach(renderers, "renderer", [&](engine::MeshRenderer& r) {
    const auto& instances = r.Materials();
    // Empty material slots are copied too, and the setters above would throw on them if given this
    // buffer.
    buffer.insert(buffer.end(), instances.begin(), instances.end());
  });
}

void MaterialExtensions::SetRenderQueue(Materials materials, engine::RenderQueue renderQueue) {
  // The cast picks the int overload; without it this function would call itself without end.
  SetRenderQueue(materials, static_cast<int>(renderQueue));
}

void MaterialExtensions::SetRenderQueue(Materials materials, int renderQueue) {
  ForEach(materials, "material", [&](engine::Material& m) { m.SetRenderQueue(renderQueue); });
}

void MaterialExtensions::SetRenderQueue(Renderers renderers, int renderQueue) {
  ForEach(renderers, "renderer", [&](engine::MeshRenderer& r) {
    // Unlike a null renderer in the list, an empty material slot is skipped without an error.
    for (const auto& material : r.Materials())
      if (material) material->SetRenderQueue(renderQueue);
  });
}

}  // namespace Utility::RenderUtils
