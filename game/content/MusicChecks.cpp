/*
 * Checks the rules of the music file that need more than one value at a time. CheckMusic goes
 * through the tracks first, passing each to CheckTrack and gathering their ids, then uses those
 * ids to tell the writer of a scene which tracks it could have named. Checking goes on after each
 * finding, so one run can report several.
 */
#include "game/content/MusicChecks.h"

#include <algorithm>
#include <string>

#include "game/content/ContentText.h"
#include "game/content/JsonPointer.h"

namespace {

void CheckTrack(const MusicTrackDef& track, const std::string& at, ContentFile& file) {
  if (track.id.empty()) file.Report(JsonPointer(at, "id"), "a track needs an id");
  if (track.progression.empty())
    file.Report(JsonPointer(at, "progression"), "needs the chord of at least one bar");
  if (track.parts.empty()) file.Report(JsonPointer(at, "parts"), "needs at least one part");
  for (std::size_t p = 0; p < track.parts.size(); ++p) {
    const std::vector<int>& pattern = track.parts[p].pattern;
    // all_of is true for an empty list, so a pattern without steps is reported here as well.
    if (std::all_of(pattern.begin(), pattern.end(), [](int step) { return step == 0; }))
      file.Report(JsonPointer(at, "parts", p, "pattern"),
                  "plays nothing: it needs a step other than 0");
  }
  // The tempo test keeps LoopSeconds from dividing by zero. At tempo 60, 15 bars of 4 beats last
  // exactly 60 s and pass, while 16 bars last 64 s and are reported.
  if (track.tempo > 0.f && LoopSeconds(track) > kMaxLoopSeconds)
    file.Report(JsonPointer(at, "progression"),
                "makes a loop of " + FormatMeasured(LoopSeconds(track)) +
                    " s; a loop lasts at most " + FormatNumber(kMaxLoopSeconds) + " s");
}

}  // namespace

void CheckMusic(const MusicDef& music, ContentFile& file) {
  std::string ids;
  for (std::size_t t = 0; t < music.tracks.size(); ++t) {
    const MusicTrackDef& track = music.tracks[t];
    CheckTrack(track, JsonPointer("/tracks", t), file);
    bool twin = false;
    // Stops at the first earlier track with the same id, so a track gets at most one report for
    // it. Empty ids are skipped, as CheckTrack reports those.
    for (std::size_t other = 0; other < t && !twin; ++other)
      if (!track.id.empty() && music.tracks[other].id == track.id) {
        file.Report(JsonPointer("/tracks", t, "id"), "\"" + track.id + "\" is the id of track " +
                                                         std::to_string(other) +
                                                         " too: each track needs its own");
        twin = true;
      }
    // A repeated id is left out, so the list in the message below names it once.
    if (!twin) ids += (ids.empty() ? "" : ", ") + track.id;
  }
  for (std::size_t s = 0; s < music.MusicSceneList.size(); ++s) {
    const MusicSceneDef& scene = music.MusicSceneList[s];
    if (scene.SceneId.empty())
      file.Report(JsonPointer("/MusicSceneList", s, "SceneId"), "a scene needs its name");
    const bool known =
        std::any_of(music.tracks.begin(), music.tracks.end(),
                    [&](const MusicTrackDef& t) { return t.id == scene.MusicTrack; });
    if (!known)
      file.Report(JsonPointer("/MusicSceneList", s, "MusicTrack"),
                  "\"" + scene.MusicTrack + "\" is no track of this file (" +
                      (ids.empty() ? std::string("it has none") : "the tracks are: " + ids) + ")");
  }
}
