/*
 * Builds the window host first, then the sound, rumble and painter objects, and lends raw pointers
 * to them to the host and to the engine's static audio and haptics entry points. The destructor
 * takes those pointers back before the members are destroyed, so none outlives its object. Start
 * and VirtualClock only forward to the host.
 */
#include "app/knockline/WindowPlatform.h"

#include <exception>
#include <string>

#include "app/knockline/PlaySession.h"
#include "app/scene/GameOptions.h"
#include "engine/audio/Audio.h"
#include "engine/audio/sdl/SdlAudioDevice.h"
#include "engine/core/Application.h"
#include "engine/haptics/Haptics.h"
#include "engine/haptics/sdl/SdlRumbleBackend.h"
#include "engine/window/WindowHost.h"
#include "engine/window/paint/GlWindowPainter.h"

namespace {

engine::WindowOptions WithGame(engine::WindowOptions window, const GameOptions& game) {
  window.seed = game.seed;
  window.dataDir = game.dataDir;
  return window;
}

}  // namespace

WindowPlatform::WindowPlatform(const WindowPlay& play, const GameOptions& game)
    : _window(std::make_unique<engine::WindowHost>(WithGame(play.window, game))),
      _audio(std::make_unique<engine::SdlAudioDevice>()),
      _rumble(std::make_unique<engine::SdlRumbleBackend>()) {
  // A renderer failure leaves here as WindowUnavailable, the one type OpenWindowSession catches,
  // so it ends as a reason for the user instead of an escaping exception.
  try {
    _painter = std::make_unique<engine::GlWindowPainter>(
        engine::ImGuiLayerOptions{.debugPanelOpen = game.debugUi});
  } catch (const std::exception& e) {
    throw engine::WindowUnavailable(std::string("the renderer cannot start: ") + e.what());
  }
  _window->SetPainter(_painter.get());
  _window->MeasureFrameTimes(play.frameTimes);
  // After the host's clean start, which would stop them again.
  engine::Audio::SetDevice(_audio.get());
  engine::Haptics::SetBackend(_rumble.get());
  if (play.opensLinks) engine::Application::SetLinkPolicy(engine::LinkPolicy::Open);
}

WindowPlatform::~WindowPlatform() {
  // Nobody may play through the devices once they are gone.
  engine::Audio::SetDevice(nullptr);
  engine::Haptics::SetBackend(nullptr);
  // Members are destroyed in reverse order, so the painter goes while the window still stands and
  // must be detached from it first.
  _window->SetPainter(nullptr);
}

void WindowPlatform::Start(const std::function<void(engine::Scene&)>& composeFirstScene) {
  _window->Start(composeFirstScene);
}

bool WindowPlatform::VirtualClock() const {
  return _window->Options().fixedFrameSeconds.has_value();
}
