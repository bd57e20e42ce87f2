/*
 * Builds a gate from its definition: frame and panel as drawn blocks, a label above, and a trigger
 * box at the entrance. The kind picks the look, the material and the component that answers the
 * entrance; the geometry is the same for both kinds. Sizes are worked out from the gate's width
 * and height, from the ground up.
 */
#include "game/templates/GateRecipe.h"

#include <string>

#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/TextLabel.h"
#include "game/obstacles/GateEntrance.h"
#include "game/obstacles/PowerGate.h"
#include "game/obstacles/SpeedGate.h"
#include "game/templates/GameLayers.h"
#include "game/templates/PlacedObjects.h"

namespace {

constexpr float kPanelDepth = 0.04f;
constexpr float kLabelGap = 0.2f;  // world units between the beam and the letters

std::shared_ptr<engine::Material> MaterialOf(const GateLookDef& look, const char* name) {
  return std::make_shared<engine::Material>(engine::MaterialDesc{.name = name, .color = look.color});
}

}  // namespace

// One material per kind, made here and shared by every gate of that kind.
GateRecipe::GateRecipe(const ObstaclesDef& obstacles)
    : _power{obstacles.powerGate, MaterialOf(obstacles.powerGate, "Power Gate")},
      _speed{obstacles.speedGate, MaterialOf(obstacles.speedGate, "Speed Gate")} {}

void GateRecipe::Build(engine::SceneObject& gates, const GateDef& gate, std::size_t index,
                       engine::DestroyNotifier& token) const {
  const bool power = gate.kind == GateKind::Power;
  const Kind& kind = power ? _power : _speed;
  engine::SceneObject& object = AddPlaced(
      gates, (power ? "Power Gate " : "Speed Gate ") + std::to_string(index), {gate.x, 0.f, gate.z});

  const float width = gate.size.x;
  const float height = gate.size.y;
  const float half = width * 0.5f;
  const glm::vec3 post{kFrameThickness, height, kFrameThickness};
  AddMeshBlock(object, "Post Left", {-half, height * 0.5f, 0.f}, post, kind.material);
  AddMeshBlock(object, "Post Right", {half, height * 0.5f, 0.f}, post, kind.material);
  // The posts are centred on the gate's edges and stick out half a thickness, so the beam is one
  // thickness wider: a gate 2 wide gets a beam of 2.12, flush with both posts.
  AddMeshBlock(object, "Beam", {0.f, height, 0.f},
               {width + kFrameThickness, kFrameThickness, kFrameThickness}, kind.material);
  AddMeshBlock(object, "Panel", {0.f, height * 0.5f, 0.f}, {width, height, kPanelDepth},
               kind.material);

  // For a gate 2.5 high with letters of size 0.4 the label stands at 2.5 + 0.12 + 0.2 + 0.2 =
  // 3.02.
  AddPlaced(object, "Label",
            {0.f, height + kFrameThickness + kLabelGap + kind.look.labelSize * 0.5f, 0.f})
      .AddComponent<engine::TextLabel>(engine::TextLabelDesc{
      .text = kind.look.label, .color = kind.look.labelColor, .size = kind.look.labelSize});

  engine::SceneObject& entrance = AddPlaced(object, "Entrance", glm::vec3(0.f));
  entrance.SetLayer(GameLayers::kTrigger);
  // The object sits on the ground, so the box's centre is raised by half its height: 2.5 high
  // spans 0 to 2.5.
  entrance.AddComponent<engine::BoxCollider>(engine::BoxColliderSettings{
      .size = gate.size, .center = {0.f, height * 0.5f, 0.f}, .isTrigger = true});
  const GateCorp::Wiring wiring{.gateEntrance = &entrance.AddComponent<GateEntrance>()};
  // The cast gives both branches the common type GateCorp&, which the conditional needs as the two
  // gate classes differ.
  GateCorp& corp = power ? static_cast<GateCorp&>(object.AddComponent<PowerGate>(wiring))
                         : object.AddComponent<SpeedGate>(wiring);
  corp._ltt = &token;
}
