/*
 * Turns the JSON of the effect looks into defs. Read picks the specialisation by a field's type,
 * so describing BodyEffectsDef leads into the looks of its members, each object with its own
 * FieldReader and known keys. Every key is optional: one left out, or whose number is out of
 * range, keeps the value the def already had. The one value derived from another is a trail's end
 * colour.
 */
#pragma once

#include "game/content/BodyEffectsDef.h"
#include "game/content/EffectLookDef.h"
#include "game/content/FieldReader.h"
#include "game/content/TrailLookDef.h"

template <>
struct Fields<EffectLookDef> {
  static void Describe(FieldReader& r, EffectLookDef& d) {
    // A written list replaces the default white and holds at most kMaxListElements colours.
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
    // The order matters, because endColor's default is made from color: "#FF0000" alone gives an
    // endColor of {1, 0, 0, 0}. Set after endColor was read, that default would overwrite a
    // written one.
    r.Optional("color", d.color);
    // Unnamed, the end is the colour faded out: the ribbon dies away behind the body.
    d.endColor = {glm::vec3(d.color), 0.f};
    r.Optional("endColor", d.endColor);
    r.Optional("width", d.width, AboveAndAtMost(0, 10));
    r.Optional("endWidth", d.endWidth, Between(0, 10));
    r.Optional("time", d.time, AboveAndAtMost(0, 10));
  }
};

template <>
struct Fields<PopupLookDef> {
  static void Describe(FieldReader& r, PopupLookDef& d) {
    r.Optional("color", d.color);
    r.Optional("size", d.size, AboveAndAtMost(0, 10));
    r.Optional("rise", d.rise, Between(0, 20));
    r.Optional("time", d.time, AboveAndAtMost(0, 10));
  }
};

template <>
struct Fields<TagLookDef> {
  static void Describe(FieldReader& r, TagLookDef& d) {
    r.Optional("color", d.color);
    r.Optional("size", d.size, AboveAndAtMost(0, 10));
  }
};

template <>
struct Fields<PunchLookDef> {
  static void Describe(FieldReader& r, PunchLookDef& d) {
    r.Optional("scale", d.scale, AboveAndAtMost(0, 4));
    r.Optional("time", d.time, AboveAndAtMost(0, 5));
  }
};

template <>
struct Fields<ShakeLookDef> {
  static void Describe(FieldReader& r, ShakeLookDef& d) {
    r.Optional("distance", d.distance, Between(0, 2));
    r.Optional("time", d.time, AboveAndAtMost(0, 5));
  }
};

template <>
struct Fields<CameraJoltDef> {
  static void Describe(FieldReader& r, CameraJoltDef& d) {
    r.Optional("trauma", d.trauma, Between(0, 1));
    r.Optional("distance", d.distance, Between(0, 5));
    r.Optional("frequency", d.frequency, AboveAndAtMost(0, 60));
    // Trauma falls by this much a second, so zero is left out; the default 0.6 at 2.5 is gone
    // after 0.24 seconds.
    r.Optional("decay", d.decay, AboveAndAtMost(0, 100));
  }
};

template <>
struct Fields<BodyTextsDef> {
  static void Describe(FieldReader& r, BodyTextsDef& d) {
    r.Optional("merge", d.merge);
    r.Optional("power", d.power);
    r.Optional("speed", d.speed);
    r.Optional("recruit", d.recruit);
    r.Optional("max", d.max);
    r.Optional("fever", d.fever);
  }
};

template <>
struct Fields<BodyEffectsDef> {
  // Nested looks are read in place, so an object that writes some keys of a look leaves the rest
  // as BodyEffectsDef set them; a trail's endColor is the exception.
  static void Describe(FieldReader& r, BodyEffectsDef& d) {
    r.Optional("levelUp", d.levelUp);
    r.Optional("feverBurst", d.feverBurst);
    r.Optional("feverStream", d.feverStream);
    r.Optional("feverTrail", d.feverTrail);
    r.Optional("feverGlow", d.feverGlow);
    r.Optional("mergeBurst", d.mergeBurst);
    r.Optional("mergePop", d.mergePop);
    r.Optional("refusedShake", d.refusedShake);
    r.Optional("popup", d.popup);
    r.Optional("feverBanner", d.feverBanner);
    r.Optional("maxTag", d.maxTag);
    r.Optional("rowHit", d.rowHit);
    r.Optional("texts", d.texts);
  }
};
