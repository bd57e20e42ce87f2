/*
 * Follows the body's fever signal with two particle systems and a glow laid over the meshes'
 * property blocks. ToggleFeverMode drives all three, while OnDisable only puts out the glow. Glow
 * saves each block before lighting it and later writes the saved one back.
 */
#include "game/player/FeverModeVFX.h"

#include "engine/core/DestroyNotifier.h"
#include "engine/core/SceneObject.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ShaderProperty.h"
#include "framework/utility/extensions/RequireField.h"
#include "game/player/PlayerBody.h"

void FeverModeVFX::Awake() {
  engine::DestroyNotifier& token = LifetimeToken(_ltt);
  RequireField(*this, ActivationVFX, "ActivationVFX");
  RequireField(*this, TrailVFX, "TrailVFX");
  RequireField(*this, _playerBody, "_playerBody")
      .ToggledFeverMode.Subscribe([this](bool state) { ToggleFeverMode(state); })
      .AddTo(token);
}

void FeverModeVFX::OnDisable() { Glow(false); }

void FeverModeVFX::ToggleFeverMode(bool state) {
  if (state) {
    TrailVFX->Play();
    ActivationVFX->Play();
  } else {
    TrailVFX->Stop();
  }
  Glow(state);
}

void FeverModeVFX::Glow(bool on) {
  // A repeated call must stop here: lighting twice would save the lit blocks as the unlit ones,
  // and the glow could no longer be put out.
  if (glm::vec3(_glow) == glm::vec3(0.f) || _glow.a <= 0.f || on == _glowing) return;
  // The models are built before the effects, all under this object.
  if (_meshes.empty()) {
    sceneObject().GetComponentsInChildren(_meshes, /*includeInactive=*/true);
    _unlit.resize(_meshes.size());
  }
  for (std::size_t i = 0; i < _meshes.size(); ++i) {
    if (!on) {
      _meshes[i]->SetPropertyBlock(_unlit[i]);
      continue;
    }
    // Read afresh at each lighting, so a block changed between two fevers is kept.
    _meshes[i]->GetPropertyBlock(_unlit[i]);
    engine::MaterialPropertyBlock lit = _unlit[i];
    lit.SetColor(engine::ShaderProperty::EmissionColorId(), {glm::vec3(_glow), 1.f});
    _meshes[i]->SetPropertyBlock(lit);
  }
  _glowing = on;
}
