/*
 * Stretches a figure or collider, drawn one unit tall, to a model's own height and breadth.
 */
#include "game/content/ModelScale.h"

glm::vec3 ModelScale(const LookDef& look) {
  // Height 2 and width 1.5 give (3, 2, 3).
  const float across = look.height * look.width;
  return {across, look.height, across};
}

LookDef WithFigure(LookDef look, const std::vector<FigurePartDef>& figure) {
  const glm::vec3 scale = ModelScale(look);
  // Scaling works on this copy, leaving `figure` unscaled for other models.
  look.parts = figure;
  for (FigurePartDef& part : look.parts) {
    part.pivot *= scale;
    part.size *= scale;
    part.center *= scale;
  }
  return look;
}

ColliderDef Scaled(ColliderDef collider, glm::vec3 scale) {
  collider.size *= scale;
  collider.center *= scale;
  return collider;
}
