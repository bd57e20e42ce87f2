#pragma once

namespace engine {
class Canvas;
class FloatingJoystick;
class Scene;
class SceneObject;
}  // namespace engine
class Confetti;
class FailScreen;
class GameScreen;
class LobbyScreen;
class SplashScreenBlocker;
class WinScreen;

// The screens, built in code on the 1080x1920 reference canvas. Each screen builder makes
// one full-size child of `canvas` holding the screen's component (with its lifetime token)
// above the screen's root, lays the root's content out inside the screen's safe area and
// returns the component, created once the builder returns (at once on an active canvas, at the
// scene load's end during one). Build them in drawing order: later screens lie over earlier
// ones. Layout numbers are named per screen, at the top of its builder's file.
namespace ScreenBuilder {

// The canvas the screens are drawn on, scaled by the short side (any phone, tablet or window).
engine::Canvas& BuildScreensCanvas(engine::Scene& scene);

// Level label, wallet, play button; the touch blocker lies over the lobby, under what follows.
LobbyScreen& BuildLobbyScreen(engine::SceneObject& canvas);
// Level label, wallet, level progress bar, speed and fever gauge; with a joystick, the frame
// that shows it during the run between the bars (JoystickFrame).
GameScreen& BuildGameScreen(engine::SceneObject& canvas,
                            engine::FloatingJoystick* joystick = nullptr);
// Title, reward, continue, its own wallet, and the coins flying from the reward to it.
WinScreen& BuildWinScreen(engine::SceneObject& canvas);
// Title, restart, back to the lobby.
FailScreen& BuildFailScreen(engine::SceneObject& canvas);

// A canvas of its own over every other, whose full-screen blocker swallows touches until the
// start-up splash is over.
SplashScreenBlocker& BuildSplashBlocker(engine::Scene& scene);

// Two confetti cannons under `camera` (the main camera's object), below the view on either
// side, shooting up and inwards; their pieces fall in the world.
Confetti& BuildConfetti(engine::SceneObject& camera);

}  // namespace ScreenBuilder
