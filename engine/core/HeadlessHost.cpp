/*
 * Turns each requested frame into one fixed step of an accumulated clock, and shows the game a
 * window's closing events once at most.
 */
#include "engine/core/HeadlessHost.h"

#include <cmath>
#include <stdexcept>

#include "engine/core/Application.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Scene.h"
#include "engine/core/Startup.h"

namespace engine {

HeadlessHost::HeadlessHost(HostOptions options) : _options(std::move(options)) {
  // Written as a negation so that NaN is refused along with zero and negative values.
  if (!(_options.frameSeconds > 0.f))
    throw std::invalid_argument("HeadlessHost:: the frame time must be positive seconds");
  Startup::Prepare(_options.seed, _options.dataDir);
}

HeadlessHost::~HeadlessHost() { Scene::Current().Clear(); }

void HeadlessHost::Start(const std::function<void(Scene&)>& composeFirstScene) {
  Startup::Run(composeFirstScene);
}

void HeadlessHost::Step(int frames) {
  for (int i = 0; i < frames; ++i) {
    _clock += _options.frameSeconds;
    FrameLoop::RunFrame(_options.frameSeconds, _clock);
  }
}

void HeadlessHost::RunFor(float seconds) {
  // The subtraction absorbs rounding: half a second at 1/60 is 30 frames, and a quotient of
  // 30.00001 would otherwise round up to 31.
  Step(static_cast<int>(std::ceil(seconds / _options.frameSeconds - 1e-4)));
}

void HeadlessHost::Quit() {
  if (_quit) return;
  _quit = true;
  Application::NotifyFocus(false);
  Application::NotifyPause(true);
}

}  // namespace engine
