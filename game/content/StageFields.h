/*
 * Ties the keys of a stage file to the fields of StageDef. Ranges here judge a number by itself;
 * whatever depends on the track's size, the order of a list or the number of enemies waits for
 * CheckStage.
 */
#pragma once

#include "game/content/ContentEnums.h"
#include "game/content/ContentRanges.h"
#include "game/content/FieldReader.h"
#include "game/content/StageDef.h"

template <>
struct Fields<TrackDef> {
  static void Describe(FieldReader& r, TrackDef& d) {
    r.Required("length", d.length,
               Between(10, 5000).Because("a run at the start speed takes minutes to the end"));
    r.Required("width", d.width, Between(1, 100));
  }
};

template <>
struct Fields<PlaceDef> {
  static void Describe(FieldReader& r, PlaceDef& d) {
    // Without a range, since how far a place may stand depends on the track.
    r.Required("x", d.x);
    r.Required("z", d.z);
  }
};

template <>
struct Fields<LobbyCameraDef> {
  static void Describe(FieldReader& r, LobbyCameraDef& d) {
    r.Required("position", d.position, kCameraReach);
    r.Required("lookAt", d.lookAt, kCameraReach);
    r.Optional("fieldOfView", d.settings.fieldOfView, kFieldOfView);
    // Both ends are included, so 1 and 2 both lie strictly between the run camera's priorities.
    r.Optional("priority", d.settings.priority,
               Between(1, 2).Because("between the run camera's 0 in the lobby and 3 in the run"));
  }
};

template <>
struct Fields<LobbyDef> {
  static void Describe(FieldReader& r, LobbyDef& d) {
    r.Required("places", d.places);
    r.Required("camera", d.camera);
  }
};

template <>
struct Fields<GateDef> {
  static void Describe(FieldReader& r, GateDef& d) {
    r.Required("kind", d.kind);
    r.Optional("x", d.x);
    r.Required("z", d.z);
    r.Optional("size", d.size, AboveAndAtMost(0, 50));
  }
};

template <>
struct Fields<RowEnemyDef> {
  static void Describe(FieldReader& r, RowEnemyDef& d) {
    r.Optional("level", d.level, kLevel);
    r.Required("x", d.x);
  }
};

template <>
struct Fields<RowDef> {
  static void Describe(FieldReader& r, RowDef& d) {
    r.Required("z", d.z);
    r.Required("enemies", d.enemies);
    // May be left out, as NeighbourJoints can make them. The range keeps out negative indices; the
    // upper end depends on the row's enemies, so CheckJoints tests it.
    r.Optional("joints", d.joints, AtLeast(0), 2 * kMaxListElements);
  }
};

// The name comes from the file's name, not from a key.
template <>
struct Fields<StageDef> {
  static void Describe(FieldReader& r, StageDef& d) {
    r.Optional("isTutorial", d.isTutorial);
    r.Required("track", d.track);
    r.Required("lobby", d.lobby);
    // A stage can do without gates but not without rows, since the last row ends its runs.
    r.Optional("gates", d.gates, {}, 256);
    r.Required("rows", d.rows, {}, 256);
  }
};
