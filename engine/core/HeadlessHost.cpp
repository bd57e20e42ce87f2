#include "engine/core/HeadlessHost.h"

#include <cmath>
#include <stdexcept>

#include "engine/core/Application.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Scene.h"
#include "engine/core/StaticServices.h"

namespace engine {

HeadlessHost::HeadlessHost(HostOptions options) : _options(std::move(options)) {
  if (!(_options.frameSeconds > 0.f))
    throw std::invalid_argument("HeadlessHost: the frame time must be positive seconds");
  ResetStaticServices();
  Random::InitState(_options.seed);
  if (!_options.dataDir.empty()) Application::SetPersistentDataPath(_options.dataDir);
}

HeadlessHost::~HeadlessHost() { Scene::Current().Clear(); }

void HeadlessHost::Start(const std::function<void(Scene&)>& composeFirstScene) {
  if (_started) throw std::logic_error("HeadlessHost: Start runs once per host");
  _started = true;
  Application::RunStartupHooks(StartupStage::BeforeFirstScene);
  Scene& scene = Scene::Current();
  scene.BeginLoad();
  try {
    if (composeFirstScene) composeFirstScene(scene);
  } catch (...) {
    scene.EndLoad();
    throw;
  }
  scene.EndLoad();
  Application::RunStartupHooks(StartupStage::AfterFirstScene);
}

void HeadlessHost::Step(int frames) {
  for (int i = 0; i < frames; ++i) {
    _clock += _options.frameSeconds;
    FrameLoop::RunFrame(_options.frameSeconds, _clock);
  }
}

void HeadlessHost::RunFor(float seconds) {
  Step(static_cast<int>(std::ceil(seconds / _options.frameSeconds - 1e-4)));
}

void HeadlessHost::Quit() {
  if (_quit) return;
  _quit = true;
  Application::NotifyFocus(false);
  Application::NotifyPause(true);
}

}  // namespace engine
