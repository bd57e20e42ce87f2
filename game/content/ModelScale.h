#pragma once

#include <glm/glm.hpp>
#include <vector>

#include "game/content/ColliderDef.h"
#include "game/content/LookDef.h"

// Content draws a figure once, one unit tall; a model is that figure made `height` tall and
// `width` times as broad: every position and size scales by height upwards and by
// height × width across (x and z), so a model of width 1 keeps the figure's proportions.
glm::vec3 ModelScale(const LookDef& look);

// The look with its parts: the figure, scaled to the look.
LookDef WithFigure(LookDef look, const std::vector<FigurePartDef>& figure);

ColliderDef Scaled(ColliderDef collider, glm::vec3 scale);
