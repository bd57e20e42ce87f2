/*
 * Hangs a level number over a figure as a child of the carrier, so the carrier's later movement
 * takes the number along.
 */
#include "game/templates/LevelLabel.h"

#include <string>

#include "engine/core/Scene.h"
#include "engine/render/TextLabel.h"

namespace {

constexpr float kGapAboveHead = 0.3f;  // world units between the head and the digits
constexpr float kLetterHeight = 0.45f;
constexpr glm::vec4 kColor{1.f, 1.f, 1.f, 1.f};

}  // namespace

void AddLevelLabel(engine::SceneObject& carrier, const engine::SceneObject& model, float height,
                   int level) {
  engine::SceneObject& label = carrier.scene().CreateObject("Level Label", &carrier);
  // The spot is found in the model's space and then converted to the carrier's, since the two may
  // have different poses. A height of 1.7 puts it 2 units above the model's origin, before the
  // model's own scale.
  const glm::vec3 overHead = model.transform().TransformPoint({0.f, height + kGapAboveHead, 0.f});
  label.transform().SetLocalPosition(carrier.transform().InverseTransformPoint(overHead));
  label.AddComponent<engine::TextLabel>(engine::TextLabelDesc{.text = std::to_string(level + 1),
                                                              .color = kColor,
                                                              .size = kLetterHeight,
                                                              .faceCamera = true});
}
