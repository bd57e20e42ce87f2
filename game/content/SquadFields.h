/*
 * Maps the squad's JSON onto a SquadFile rather than straight onto a SquadDef. Most keys land in
 * its squad member, but figure, collider and models stay beside it, because SquadDef wants a whole
 * look and collider for each level. Describe leaves squad.models empty, so it has to be built from
 * those three afterwards.
 */
#pragma once

#include <vector>

#include "game/content/ColliderDef.h"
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

template <>
struct Fields<RunCameraDef> {
  static void Describe(FieldReader& r, RunCameraDef& d) {
    r.Required("followOffset", d.settings.followOffset);
    r.Optional("lookAt", d.lookAt);
    // Both ends are excluded, as a view angle of 0 or 180 degrees gives no usable perspective.
    r.Optional("fieldOfView", d.settings.fieldOfView, AboveAndBelow(0, 180));
  }
};

template <>
struct Fields<SquadFile> {
  static void Describe(FieldReader& r, SquadFile& d) {
    // RunLimits divides by the speed, so a start of 0 must not get through; a step of 0 would
    // never bring a run nearer to fever.
    r.Optional("startSpeed", d.squad.startSpeed, Above(0));
    r.Optional("speedStep", d.squad.speedStep, Above(0));
    r.Optional("maxSpeed", d.squad.maxSpeed, Above(0));
    r.Optional("feverModeDuration", d.squad.feverModeDuration, Above(0));
    r.Optional("maxLevel", d.squad.maxLevel, AtLeast(0));
    r.Optional("swipeSpeed", d.squad.swipeSpeed, AtLeast(0));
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
