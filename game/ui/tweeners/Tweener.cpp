/*
 * Hands this object to the update extension, whose header Tweener.h need not include.
 */
#include "game/ui/tweeners/Tweener.h"

#include "framework/update/UpdateSystemExt.h"

void Tweener::StartUpdating() { UpdateSystemExt::StartUpdate(*this); }

void Tweener::StopUpdating() { UpdateSystemExt::StopUpdate(*this); }
