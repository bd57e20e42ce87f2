#include "engine/audio/sdl/SdlAudioDevice.h"

#include <optional>

#include "engine/audio/AudioFormat.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/sdl/QuietStderr.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr const char* kWithoutSound = "; playing without sound";

}  // namespace

bool SdlAudioDevice::Start(AudioMixer& mixer) {
  Stop();
  // Without a sound device ALSA prints a dozen lines of its own while SDL looks for one; the
  // failure is said once, below, with SDL's reason.
  std::optional<QuietStderr> quiet(std::in_place);
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    quiet.reset();
    Log::Warning(std::string("SdlAudioDevice:: no sound: ") + SDL_GetError() + kWithoutSound);
    return false;
  }
  _subsystem = true;
  _mixer = &mixer;
  SDL_AudioSpec wanted{};
  wanted.freq = kAudioSampleRate;
  wanted.format = AUDIO_F32SYS;
  wanted.channels = kAudioChannels;
  wanted.samples = 1024;  // about 21 ms a callback
  wanted.callback = &SdlAudioDevice::Pull;
  wanted.userdata = this;
  SDL_AudioSpec obtained{};
  _device = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, 0);
  quiet.reset();
  if (_device == 0) {
    Log::Warning(std::string("SdlAudioDevice:: cannot open the audio output: ") + SDL_GetError() +
                 kWithoutSound);
    Stop();
    return false;
  }
  const char* driver = SDL_GetCurrentAudioDriver();
  _driver = driver ? driver : "";
  SDL_PauseAudioDevice(_device, 0);
  return true;
}

void SdlAudioDevice::Stop() {
  if (_device != 0) SDL_CloseAudioDevice(_device);
  _device = 0;
  if (_subsystem) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  _subsystem = false;
  _mixer = nullptr;
  _driver.clear();
}

void SDLCALL SdlAudioDevice::Pull(void* device, Uint8* stream, int bytes) {
  auto* self = static_cast<SdlAudioDevice*>(device);
  const auto frames = static_cast<std::size_t>(bytes) / (sizeof(float) * kAudioChannels);
  self->_mixer->Render(reinterpret_cast<float*>(stream), frames);
}

}  // namespace engine
