/*
 * Reads the flag at every enabling, so a change applies from the next one.
 */
#include "game/ui/tweeners/OnEnableTriggerTweeners.h"

void OnEnableTriggerTweeners::OnEnable() {
  if (_trueAFalseB)
    ABTweenerExt::DoA(_tweeners);
  else
    ABTweenerExt::DoB(_tweeners);
}
