#pragma once

namespace engine {
class SceneObject;
}

// The level number a player reads over a figure's head (level 0 reads "1", as the screens
// count), so that equal bodies can be told apart in the lobby and a row's strength read
// before the run meets it. `carrier` holds the label and moves it: the model's root, or the
// part that falls with a ragdoll; `model` is the figure's root, `height` its height.
void AddLevelLabel(engine::SceneObject& carrier, const engine::SceneObject& model, float height,
                   int level);
