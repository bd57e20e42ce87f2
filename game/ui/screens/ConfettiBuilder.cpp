#include <cmath>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/DestroyNotifier.h"
#include "engine/core/Scene.h"
#include "engine/effects/ParticleSystem.h"
#include "game/ui/screens/Confetti.h"
#include "game/ui/screens/ScreenBuilder.h"

namespace {
// Two cannons under the camera, low on either side of the view, a few units in front of it;
// world units and seconds.
namespace ConfettiLayout {
constexpr glm::vec3 kLeftCannon{-2.4f, -2.6f, 6.f};  // the right one mirrors it in x
constexpr glm::vec3 kLeftAim{0.35f, 1.f, 0.15f};     // up and inwards
constexpr int kPiecesPerCannon = 70;
constexpr float kConeAngle = 18.f;  // degrees
}  // namespace ConfettiLayout

glm::quat Aim(glm::vec3 direction) {
  const glm::vec3 forward{0.f, 0.f, 1.f};  // a cone shoots along its object's +Z
  const glm::vec3 to = glm::normalize(direction);
  const glm::vec3 axis = glm::cross(forward, to);
  const float angle = std::acos(glm::clamp(glm::dot(forward, to), -1.f, 1.f));
  return glm::angleAxis(angle, glm::normalize(axis));
}

engine::ParticleSystemDesc Burst() {
  engine::ParticleSystemDesc desc;
  desc.duration = 2.f;
  desc.startLifetime = {2.5f, 3.5f};
  desc.startSpeed = {8.f, 12.f};
  desc.startSize = {0.08f, 0.16f};
  desc.startColors = {{1.f, 0.33f, 0.38f, 1.f},
                      {1.f, 0.80f, 0.16f, 1.f},
                      {0.30f, 0.80f, 0.33f, 1.f},
                      {0.27f, 0.60f, 1.f, 1.f},
                      {0.85f, 0.45f, 1.f, 1.f}};
  desc.gravityModifier = 0.35f;  // pieces flutter down slower than they would fall
  desc.rateOverTime = 0.f;
  desc.bursts = {{.time = 0.f, .count = ConfettiLayout::kPiecesPerCannon}};
  desc.maxParticles = ConfettiLayout::kPiecesPerCannon;
  desc.shape = engine::ParticleShape::Cone;
  desc.coneAngle = ConfettiLayout::kConeAngle;
  desc.radius = 0.1f;
  desc.space = engine::ParticleSpace::World;
  desc.colorOverLifeEnd = {1.f, 1.f, 1.f, 0.f};  // fade out as they die
  return desc;
}

engine::ParticleSystem& Cannon(engine::SceneObject& parent, const char* name, float side) {
  engine::SceneObject& cannon = parent.scene().CreateObject(name, &parent);
  const glm::vec3 mirror{side, 1.f, 1.f};
  cannon.transform().SetLocalPosition(ConfettiLayout::kLeftCannon * mirror);
  cannon.transform().SetLocalRotation(Aim(ConfettiLayout::kLeftAim * mirror));
  return cannon.AddComponent<engine::ParticleSystem>(Burst());
}

}  // namespace

namespace ScreenBuilder {

Confetti& BuildConfetti(engine::SceneObject& camera) {
  engine::SceneObject& object = camera.scene().CreateObject("Confetti", &camera);
  object.SetActive(false);
  object.AddComponent<engine::DestroyNotifier>();
  engine::ParticleSystem& left = Cannon(object, "Left Cannon", 1.f);
  engine::ParticleSystem& right = Cannon(object, "Right Cannon", -1.f);
  auto& confetti = object.AddComponent<Confetti>(Confetti::Wiring{.confetties = {&left, &right}});
  object.SetActive(true);
  return confetti;
}

}  // namespace ScreenBuilder
