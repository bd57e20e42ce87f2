/*
 * Checks each sound's layers together: there must be some, and the last to end may not do so past
 * the limit.
 */
#include "game/content/SoundChecks.h"

#include <string>

#include "game/content/ContentText.h"
#include "game/content/JsonPointer.h"

void CheckSounds(const SoundsDef& sounds, ContentFile& file) {
  for (const auto& [key, member] : kSoundKeys) {
    const SoundDef& sound = sounds.*member;
    const std::string at = JsonPointer("", key);
    if (sound.layers.empty()) file.Report(JsonPointer(at, "layers"), "needs at least one layer");
    // A layer that starts at 1 s, is held 2 s and released over 1.5 s ends at 4.5 s and is
    // reported.
    if (SoundSeconds(sound) > kMaxSoundSeconds)
      file.Report(JsonPointer(at, "layers"),
                  "makes a sound of " + FormatMeasured(SoundSeconds(sound)) +
                      " s; a sound lasts at most " + FormatNumber(kMaxSoundSeconds) + " s");
  }
}
