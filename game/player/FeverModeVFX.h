#pragma once

#include <glm/glm.hpp>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/MaterialPropertyBlock.h"

namespace engine {
class DestroyNotifier;
class MeshRenderer;
class ParticleSystem;
}  // namespace engine

class PlayerBody;

// The look of fever mode: a burst when it begins, a stream of particles and a glow on every
// mesh of the body while it lasts (its emission colour, through the meshes' property blocks,
// cleared when it ends). Subscribes the body's ToggledFeverMode when created, for its
// lifetime (_ltt).
class FeverModeVFX : public engine::Component {
 public:
  struct Wiring {
    PlayerBody* playerBody = nullptr;
    engine::ParticleSystem* ActivationVFX = nullptr;  // played when fever begins; runs out alone
    engine::ParticleSystem* TrailVFX = nullptr;       // runs while fever lasts
    glm::vec4 glow{0.f};  // the light the body gives off in fever; black (or alpha 0): none
  };

  explicit FeverModeVFX(const Wiring& wiring)
      : _playerBody(wiring.playerBody),
        ActivationVFX(wiring.ActivationVFX),
        TrailVFX(wiring.TrailVFX),
        _glow(wiring.glow) {}

  engine::DestroyNotifier* _ltt = nullptr;

  engine::ParticleSystem* Burst() const { return ActivationVFX; }
  engine::ParticleSystem* Stream() const { return TrailVFX; }
  bool IsGlowing() const { return _glowing; }

  // True plays the stream, then the burst, and lights the glow; false stops the stream and
  // puts the glow out.
  void ToggleFeverMode(bool state);

 protected:
  void Awake() override;
  // A body taken back to its pool mid-fever leaves its fever unannounced: its glow goes too.
  void OnDisable() override;

 private:
  PlayerBody* _playerBody;
  engine::ParticleSystem* ActivationVFX;
  engine::ParticleSystem* TrailVFX;
  void Glow(bool on);

  glm::vec4 _glow;
  std::vector<engine::MeshRenderer*> _meshes;  // the body's, every model's; found at first glow
  std::vector<engine::MaterialPropertyBlock> _unlit;  // each mesh's own block, given back after
  bool _glowing = false;
};
