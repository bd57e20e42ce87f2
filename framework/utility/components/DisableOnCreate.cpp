/*
 * Deactivates the whole object from Awake, not just this component.
 */
#include "framework/utility/components/DisableOnCreate.h"

void DisableOnCreate::Awake() { sceneObject().SetActive(false); }
