#pragma once

#include <vector>

#include "game/content/ColliderDef.h"
#include "game/content/ContentRanges.h"
#include "game/content/EffectFields.h"
#include "game/content/EngineFields.h"
#include "game/content/FieldReader.h"
#include "game/content/LookDef.h"
#include "game/content/LookFields.h"
#include "game/content/SquadDef.h"

// squad.json as written: the figure and its collider are drawn once, one unit tall, and each
// model gives the look that makes it its level's.
struct SquadFile {
  SquadDef squad;
  std::vector<FigurePartDef> figure;
  ColliderDef collider;
  std::vector<LookDef> models;
};

// Speeds are factors of 10 units a second; past 10 a body crosses a joint's depth within one
// physics step.
inline const Range kSpeed = AboveAndAtMost(0, 10);

template <>
struct Fields<RunCameraDef> {
  static void Describe(FieldReader& r, RunCameraDef& d) {
    r.Required("followOffset", d.settings.followOffset, kCameraReach);
    r.Optional("lookAt", d.lookAt, kCameraReach);
    r.Optional("fieldOfView", d.settings.fieldOfView, kFieldOfView);
  }
};

template <>
struct Fields<SquadFile> {
  static void Describe(FieldReader& r, SquadFile& d) {
    r.Optional("startSpeed", d.squad.startSpeed, kSpeed);
    r.Optional("speedStep", d.squad.speedStep, kSpeed);
    r.Optional("maxSpeed", d.squad.maxSpeed, kSpeed);
    r.Optional("feverModeDuration", d.squad.feverModeDuration, AboveAndAtMost(0, 60));
    r.Optional("maxLevel", d.squad.maxLevel, kLevel);
    r.Optional("swipeSpeed", d.squad.swipeSpeed, Between(0, 100));
    r.Required("rigidbody", d.squad.rigidbody);
    r.Required("runCamera", d.squad.runCamera);
    r.Optional("joystick", d.squad.joystick);
    r.Required("animator", d.squad.animator);
    r.Required("figure", d.figure);
    r.Required("collider", d.collider);
    r.Required("models", d.models);
    r.Optional("effects", d.squad.effects);
  }
};
