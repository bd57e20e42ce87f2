#pragma once

#include "engine/core/Template.h"

// One entry of the stage driver's template list. The flag is the `isTutorial` of the Level the
// template builds, known here too so that a random draw can skip tutorial stages without
// building them; the content makes both from the same stage description.
struct StageTemplate {
  const engine::Template* stage = nullptr;  // owned by the content's template library
  bool isTutorial = false;
};
