#include "engine/audio/Audio.h"

#include "engine/core/EngineServices.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/StaticService.h"

namespace engine {

struct Audio::State {
  static constexpr ServiceKey kService = kEngineServices.Key("Audio");

  State() {
    nullDevice.Start(mixer);
    // After the engine's per-component updates, so what the game asked of its sources this
    // frame is heard this frame.
    hook = FrameLoop::AddHook(FrameSlot::LateSystems, [this](float deltaTime) {
      mixer.Update();
      device->AdvanceFrame(deltaTime);
    });
  }
  AudioMixer mixer;
  NullAudioDevice nullDevice;
  AudioDevice* device = &nullDevice;
  Subscription hook;

  void Reset() { Audio::Reset(); }
};

Audio::State& Audio::S() {
  // Never destroyed: a device's thread may still pull the mixer while the process exits.
  return StaticService<State>::Get();
}

void Audio::Reset() {
  State& s = S();
  SetDevice(nullptr);
  s.mixer.Clear();
}

AudioMixer& Audio::Mixer() { return S().mixer; }
AudioDevice& Audio::Device() { return *S().device; }
NullAudioDevice& Audio::NullDevice() { return S().nullDevice; }

bool Audio::SetDevice(AudioDevice* device) {
  State& s = S();
  s.device->Stop();
  s.device = &s.nullDevice;
  if (device && device != &s.nullDevice) {
    if (!device->Start(s.mixer)) {  // it has said why, once
      s.nullDevice.Start(s.mixer);
      return false;
    }
    s.device = device;
    return true;
  }
  s.nullDevice.Start(s.mixer);
  return true;
}

}  // namespace engine
