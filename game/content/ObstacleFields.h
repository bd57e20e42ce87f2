/*
 * Ties the keys of the obstacles file to the gate and joint structs, with bounds on their sizes in
 * world units.
 */
#pragma once

#include "game/content/EffectFields.h"
#include "game/content/FieldReader.h"
#include "game/content/ObstaclesDef.h"

template <>
struct Fields<GateLookDef> {
  static void Describe(FieldReader& r, GateLookDef& d) {
    r.Required("color", d.color);
    r.Optional("labelColor", d.labelColor);
    /* Label and colour are required because they tell the gates apart; the text's colour and size
       have defaults. */
    r.Required("label", d.label);
    r.Optional("labelSize", d.labelSize, AboveAndAtMost(0, 10));
  }
};

template <>
struct Fields<JointLookDef> {
  static void Describe(FieldReader& r, JointLookDef& d) {
    r.Optional("height", d.height, AboveAndAtMost(0, 20));
    r.Optional("depth", d.depth, AboveAndAtMost(0, 10));
    r.Optional("breakEffect", d.breakEffect);
    r.Optional("breakFlash", d.breakFlash);
  }
};

template <>
struct Fields<ObstaclesDef> {
  static void Describe(FieldReader& r, ObstaclesDef& d) {
    r.Required("powerGate", d.powerGate);
    r.Required("speedGate", d.speedGate);
    /* May be left out whole, since JointLookDef has defaults, its flash included. */
    r.Optional("joints", d.joints);
  }
};
