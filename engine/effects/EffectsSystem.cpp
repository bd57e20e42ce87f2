#include "engine/effects/EffectsSystem.h"

#include "engine/core/EnabledList.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Time.h"
#include "engine/effects/FloatingText.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/effects/TrailRenderer.h"
#include "engine/render/RenderWorld.h"

namespace engine {
namespace {

void AdvanceAll(float deltaTime) {
  // Simulation touches only the effects' own buffers, so the lists cannot change meanwhile.
  for (ParticleSystem* system : RenderWorld::ParticleSystems()) system->Simulate(deltaTime);
  for (TrailRenderer* trail : RenderWorld::Trails()) trail->Simulate(Time::GameTime());
  // Hiding a text turns off its label, never the text itself: the list stays as it is.
  for (FloatingText* text : EnabledList<FloatingText>::Items()) text->Simulate(deltaTime);
}

}  // namespace

void EffectsSystem::Start() {
  static const Subscription hook = FrameLoop::AddHook(FrameSlot::Effects, &AdvanceAll);
}

}  // namespace engine
