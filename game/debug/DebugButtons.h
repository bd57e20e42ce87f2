#pragma once

namespace engine {
class SceneObject;
}

class ForceFailLevelBtn;
class IncrementLevelProgressBtn;

// The two debug scene buttons, built as plain plates at the right edge of the screen.
struct DebugButtons {
  ForceFailLevelBtn* forceFail = nullptr;
  IncrementLevelProgressBtn* incrementProgress = nullptr;
};

// Builds both buttons, each on an object of its own with its lifetime token, under `canvas`
// (a canvas or a UI object covering the screen).
DebugButtons BuildDebugButtons(engine::SceneObject& canvas);
