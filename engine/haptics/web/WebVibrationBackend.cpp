/*
 * Hands each pulse's length, cast to an int, to inline JavaScript that checks for
 * navigator.vibrate before calling it.
 */
#include "engine/haptics/web/WebVibrationBackend.h"

#include <emscripten.h>

EM_JS(void, knockline_vibrate, (int milliseconds), {
  if (typeof navigator.vibrate === 'function') navigator.vibrate(milliseconds);
});

namespace engine {

void WebVibrationBackend::Play(HapticPulse pulse) {
  knockline_vibrate(static_cast<int>(HapticPulseMilliseconds(pulse)));
}

}  // namespace engine
