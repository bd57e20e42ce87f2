#pragma once

#include "engine/core/ServiceKey.h"

namespace engine {

// The engine's services in reset order, after the framework's and before the engine core's
// own state (routines, frame loop, application, time, random, screen, log). What reacts to
// the player comes first (panels, UI, tweens, animation, input, haptics, sound, SDKs), then the
// worlds those feed (physics, layers, rendering), then the plain lists.
inline constexpr auto kEngineServices =
    MakeServiceTable(ServiceLayer::Engine, "DebugPanel", "UiEventSystem", "TweenSystem", "Animator",
                     "Input", "Haptics", "Audio", "AudioListener", "Sdk", "PhysicsWorld", "Layers",
                     "RenderWorld", "RenderLook", "DebugLines", "FontMetrics", "EnabledList");

}  // namespace engine
