/*
 * Keeps a material's colours in a property set under shader property ids, so the named accessors
 * and the ones taking an id work on the same values.
 */
#include "engine/render/Material.h"

#include "engine/render/ShaderProperty.h"

namespace engine {

Material::Material(MaterialDesc desc)
    : _name(std::move(desc.name)), _renderQueue(desc.renderQueue) {
  _properties.SetColor(ShaderProperty::ColorId(), desc.color);
  _properties.SetColor(ShaderProperty::EmissionColorId(), desc.emission);
}

glm::vec4 Material::Color() const { return GetColor(ShaderProperty::ColorId()); }
void Material::SetColor(glm::vec4 color) { SetColor(ShaderProperty::ColorId(), color); }
glm::vec4 Material::EmissionColor() const { return GetColor(ShaderProperty::EmissionColorId()); }
void Material::SetEmissionColor(glm::vec4 color) {
  SetColor(ShaderProperty::EmissionColorId(), color);
}

std::shared_ptr<Material> Material::CreateInstance() const {
  auto copy = std::make_shared<Material>(*this);
  // The suffix is added to the current name, so an instance of "Rock (Instance)" is called "Rock
  // (Instance) (Instance)".
  copy->_name = _name + " (Instance)";
  copy->_isInstance = true;
  return copy;
}

}  // namespace engine
