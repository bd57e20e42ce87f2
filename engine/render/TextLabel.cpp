/*
 * Passes the label itself to RenderWorld on enable and withdraws it on disable.
 */
#include "engine/render/TextLabel.h"

#include "engine/render/RenderWorld.h"

namespace engine {

void TextLabel::OnEnable() { RenderWorld::Add(*this); }
void TextLabel::OnDisable() { RenderWorld::Remove(*this); }

}  // namespace engine
