#include "engine/audio/sdl/SdlAudioDevice.h"

#include <SDL2/SDL.h>

#include <optional>
#include <type_traits>

#include "engine/audio/AudioFormat.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/sdl/QuietStderr.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr const char* kWithoutSound = "; playing without sound";
static_assert(std::is_same_v<SDL_AudioDeviceID, std::uint32_t>, "the header keeps SDL's device id");

// On SDL's audio thread: the mixer fills the buffer SDL asks for.
void SDLCALL Pull(void* mixer, Uint8* stream, int bytes) {
  const auto frames = static_cast<std::size_t>(bytes) / (sizeof(float) * kAudioChannels);
  static_cast<AudioMixer*>(mixer)->Render(reinterpret_cast<float*>(stream), frames);
}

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
  SDL_AudioSpec wanted{};
  wanted.freq = kAudioSampleRate;
  wanted.format = AUDIO_F32SYS;
  wanted.channels = kAudioChannels;
  wanted.samples = 1024;  // about 21 ms a callback
  wanted.callback = &Pull;
  wanted.userdata = &mixer;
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
  _driver.clear();
}

}  // namespace engine
