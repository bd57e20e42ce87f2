/*
 * Follows music from its description to its samples. Scene names are matched to tracks, a track's
 * progression and patterns become timed notes through ComposeLoop, and an AudioEvent makes its
 * clip once and keeps it. The last case loads the shipped content and measures the finished clip.
 * None of this needs a scene or a player, so the cases build the objects directly.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/audio/Pitch.h"
#include "game/content/ContentLoader.h"
#include "game/music/AudioEvent.h"
#include "game/music/MusicResources.h"
#include "game/music/TrackComposer.h"
#include "tests/game/music/MusicTracks.h"

namespace {

TEST(MusicSettingsTest, EachSceneNameGetsItsFirstTrackAndUnknownScenesNone) {
  MusicDef music;
  music.tracks = {TestTrack("a", 0.5f), TestTrack("b", 0.5f)};
  // "Lobby" is listed twice, and the earlier entry, track a, has to win.
  music.MusicSceneList = {{"Lobby", "a"}, {"Race", "b"}, {"Lobby", "b"}};
  const MusicResources resources(music);
  const MusicSettings* settings = &resources.Settings();
  EXPECT_EQ(settings->GetAudioForCurrentScene("Lobby"), resources.Track("a"));
  EXPECT_EQ(settings->GetAudioForCurrentScene("Race"), resources.Track("b"));
  EXPECT_EQ(settings->GetAudioForCurrentScene("Shop"), nullptr);
  EXPECT_EQ(settings->GetAudioForCurrentScene(""), nullptr);
  // The definition above sets no fade time, so this is the default.
  EXPECT_EQ(settings->TrackFadeoutTime, 1.f);
}

TEST(MusicSettingsTest, TracksAreTheSameByAssetAndSoundTheSameEveryTime) {
  const AudioEvent first(TestTrack("a", 0.5f));
  const AudioEvent twin(TestTrack("a", 0.5f));
  const AudioEvent other(TestTrack("b", 0.7f));
  // Two separate objects built from the same id are equal, so the comparison does not go by
  // address.
  EXPECT_TRUE(first == twin);
  EXPECT_FALSE(first == other);
  EXPECT_EQ(other.SampleVolume(), 0.7f);
  EXPECT_EQ(first.Clip(), first.Clip()) << "made once, then kept";
  EXPECT_EQ(first.Clip()->samples, twin.Clip()->samples) << "to the bit";
  EXPECT_EQ(first.Clip()->samples.size(), std::size_t(LoopSeconds(TestTrack("a", 0.5f)) * 48000));
}

TEST(MusicSettingsTest, ChordsStandOnTheScaleDegreesAndPatternsSplitTheBar) {
  MusicTrackDef track{.id = "t", .tempo = 60.f, .key = MusicKey::A, .scale = MusicScale::Minor};
  track.progression = {1, 6};  // A minor, then F major
  // Two chords of one 3-beat bar each give the loop its 6 beats.
  track.beatsPerBar = 3;
  // One step fills the whole bar, so the chord lasts 3 beats. Three steps get a beat each: 4 is
  // the note after the triad's third, 0 is a rest, and the tones last 2 beats, longer than their
  // step.
  track.parts = {{.play = MusicPartPlays::Chord, .pattern = {1}},
                 {.play = MusicPartPlays::Tones, .octave = -1, .pattern = {4, 0, 2}, .length = 2}};
  const engine::SynthLoop loop = ComposeLoop(track);
  EXPECT_EQ(loop.lengthBeats, 6.f);
  EXPECT_EQ(loop.tempo, 60.f);
  ASSERT_EQ(loop.parts.size(), 2u);

  struct Note {
    float start, length;
    int note;
  };
  const auto notes = [](const engine::SynthPart& part) {
    std::vector<Note> found;
    for (const engine::SynthNote& n : part.notes) {
      // Finds the note number by climbing from 0 until the frequency is reached. The small margin
      // stops rounding from pushing an exact match up to the next note.
      int note = 0;
      while (engine::NoteFrequency(note) < n.frequencyHz - 1e-6) ++note;
      found.push_back({n.startBeat, n.lengthBeats, note});
    }
    return found;
  };
  const std::vector<Note> chords = notes(loop.parts[0]);
  const std::vector<Note> tones = notes(loop.parts[1]);
  const Note expectedChords[] = {{0, 3, 57}, {0, 3, 60}, {0, 3, 64},   // A3 C4 E4
                                 {3, 3, 65}, {3, 3, 69}, {3, 3, 72}};  // F4 A4 C5
  // An octave down: the root an octave up (A3), the third (C3); then F4 and A3.
  const Note expectedTones[] = {{0, 2, 57}, {2, 2, 48}, {3, 2, 65}, {5, 2, 57}};
  // The loops below index the expected arrays by the found size, so a mismatch has to end the case
  // here.
  ASSERT_EQ(chords.size(), std::size(expectedChords));
  ASSERT_EQ(tones.size(), std::size(expectedTones));
  for (std::size_t i = 0; i < chords.size(); ++i) {
    EXPECT_EQ(chords[i].start, expectedChords[i].start) << "chord note " << i;
    EXPECT_EQ(chords[i].length, expectedChords[i].length) << "chord note " << i;
    EXPECT_EQ(chords[i].note, expectedChords[i].note) << "chord note " << i;
  }
  // The last tone starts at beat 5 and keeps its 2 beats, although that runs past the loop's 6.
  for (std::size_t i = 0; i < tones.size(); ++i) {
    EXPECT_EQ(tones[i].start, expectedTones[i].start) << "tone " << i;
    EXPECT_EQ(tones[i].length, expectedTones[i].length) << "tone " << i;
    EXPECT_EQ(tones[i].note, expectedTones[i].note) << "tone " << i;
  }
}

TEST(MusicSettingsTest, TheShippedMusicIsAQuietLoopThatNeverClips) {
  const ContentLoadResult loaded = LoadContent(KNOCKLINE_CONTENT_DIR);
  ASSERT_TRUE(loaded);
  const MusicResources resources(loaded.Content().music);
  const AudioEvent* track = resources.Settings().GetAudioForCurrentScene("Game");
  ASSERT_NE(track, nullptr) << "the game's scene has music";
  const std::vector<float>& samples = track->Clip()->samples;
  EXPECT_LE(track->Clip()->Seconds(), 20.0) << "a short loop";
  float peak = 0.f;
  double energy = 0.0;
  for (float s : samples) {
    peak = std::max(peak, std::fabs(s));
    energy += double(s) * s;
  }
  EXPECT_LT(peak, 1.f) << "no sample is clipped";
  // The root of the mean square covers the whole loop, whereas a peak alone would let one click in
  // silence pass.
  EXPECT_GT(std::sqrt(energy / double(samples.size())), 0.02) << "it is heard";
  EXPECT_LE(track->SampleVolume(), 0.5f) << "and played quietly";
}

}  // namespace
