#pragma once

#include "game/content/BodyEffectsDef.h"
#include "game/content/EffectLookDef.h"
#include "game/content/FieldReader.h"
#include "game/content/TrailLookDef.h"

template <>
struct Fields<EffectLookDef> {
  static void Describe(FieldReader& r, EffectLookDef& d) {
    r.Optional("colors", d.colors);
    r.Optional("count", d.count, Between(1, 1000));
    r.Optional("size", d.size, AboveAndAtMost(0, 10));
    r.Optional("speed", d.speed, Between(0, 100));
    r.Optional("lifetime", d.lifetime, AboveAndAtMost(0, 10));
  }
};

template <>
struct Fields<TrailLookDef> {
  static void Describe(FieldReader& r, TrailLookDef& d) {
    r.Optional("color", d.color);
    r.Optional("width", d.width, AboveAndAtMost(0, 10));
    r.Optional("time", d.time, AboveAndAtMost(0, 10));
  }
};

template <>
struct Fields<BodyEffectsDef> {
  static void Describe(FieldReader& r, BodyEffectsDef& d) {
    r.Optional("levelUp", d.levelUp);
    r.Optional("feverBurst", d.feverBurst);
    r.Optional("feverStream", d.feverStream);
    r.Optional("feverTrail", d.feverTrail);
  }
};
