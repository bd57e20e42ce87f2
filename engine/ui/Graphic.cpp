/*
 * Looks up the rectangle and group alpha on each call, so neither is cached here.
 */
#include "engine/ui/Graphic.h"

#include "engine/ui/UiGroup.h"
#include "engine/ui/UiRect.h"

namespace engine {

UiRect* Graphic::Rect() const { return GetComponent<UiRect>(); }

float Graphic::EffectiveAlpha() const { return _color.a * UiGroup::StateAt(sceneObject()).alpha; }

}  // namespace engine
