#pragma once

namespace engine {
class Button;
class Camera;
class FloatingJoystick;
class SceneObject;
}  // namespace engine

class MergeTutorial;
class MovingTutorial;

// Builds the merge hint's overlay under `canvas` (a canvas or an object covering it): two markers
// and the finger, hidden until the hint runs, with its lifetime token. `startButton` is the
// lobby's play button, hidden while the hint runs; nullptr where no lobby is composed.
MergeTutorial& BuildMergeTutorial(engine::SceneObject& canvas, engine::Camera& mainCamera,
                                  engine::Button* startButton);

// Builds the steering hint under `parent` (an object covering the screen that is switched on
// when the hint may be due): a track low in the safe area, under the runner, and a finger
// swinging along it until `joystick` steers.
MovingTutorial& BuildMovingTutorial(engine::SceneObject& parent,
                                    const engine::FloatingJoystick& joystick);
