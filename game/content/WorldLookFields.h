/*
 * Ties the keys of the look file to the fields of WorldLookDef, section by section. Only the light
 * and the sky must be written, and within them the light's direction and both sky colours; the
 * other sections and keys may be left out. Ranges judge one number at a time, so a rule between
 * two fields needs a check of its own.
 */
#pragma once

#include "game/content/FieldReader.h"
#include "game/content/WorldLookDef.h"

template <>
struct Fields<LightDef> {
  static void Describe(FieldReader& r, LightDef& d) {
    // The range leaves room for a direction that is not of unit length, such as (-0.35, -1, 0.45).
    r.Required("direction", d.direction, Between(-100, 100));
    r.Optional("color", d.color);
    r.Optional("intensity", d.intensity, Between(0, 10));
  }
};

template <>
struct Fields<AmbientDef> {
  static void Describe(FieldReader& r, AmbientDef& d) {
    r.Optional("sky", d.sky);
    r.Optional("ground", d.ground);
  }
};

template <>
struct Fields<SkyDef> {
  static void Describe(FieldReader& r, SkyDef& d) {
    r.Required("top", d.top);
    r.Required("horizon", d.horizon);
  }
};

template <>
struct Fields<FogDef> {
  static void Describe(FieldReader& r, FogDef& d) {
    r.Optional("color", d.color);
    r.Optional("start", d.start, Between(0, 10'000));
    // Leaves out 0, which start may take, because the end lies beyond the start. A start of 50
    // with an end of 40 fits both ranges, as neither looks at the other.
    r.Optional("end", d.end, AboveAndAtMost(0, 10'000));
  }
};

template <>
struct Fields<GroundDef> {
  static void Describe(FieldReader& r, GroundDef& d) {
    r.Optional("visible", d.visible);
    r.Optional("color", d.color);
    r.Optional("height", d.height, Between(-100, 0).Because("below the track, which lies at 0"));
  }
};

template <>
struct Fields<ShadowsDef> {
  static void Describe(FieldReader& r, ShadowsDef& d) {
    r.Optional("strength", d.strength, Between(0, 1));
    r.Optional("distance", d.distance, AboveAndAtMost(0, 1000));
    r.Optional("softness", d.softness, Between(0, 10));
    r.Optional("mapSize", d.mapSize, Between(256, 4096));  // a power of two: the loader checks
  }
};

template <>
struct Fields<RenderDef> {
  static void Describe(FieldReader& r, RenderDef& d) {
    // Stops at 1: the world may be drawn coarser than the window, not finer.
    r.Optional("scale", d.scale, Between(0.5, 1));
  }
};

template <>
struct Fields<engine::Button::Look> {
  static void Describe(FieldReader& r, engine::Button::Look& d) {
    r.Optional("pressedScale", d.pressedScale,
               AboveAndAtMost(0, 1).Because("the held button's size against its own"));
    // The file keeps both tints beside pressedScale, while the look holds them one level down, in
    // tints.
    r.Optional("pressedTint", d.tints.pressed);
    r.Optional("disabledTint", d.tints.disabled);
  }
};

template <>
struct Fields<LabelsDef> {
  static void Describe(FieldReader& r, LabelsDef& d) {
    r.Optional("outline", d.outline);
    // A share of the letter height: at 0.3, letters 40 pixels high get a ring of 12.
    r.Optional("outlineWidth", d.outlineWidth,
               Between(0, 0.3).Because("a thicker ring fills the letters"));
    r.Optional("minScreenHeight", d.minScreenHeight, Between(0, 0.2));
  }
};

template <>
struct Fields<WorldLookDef> {
  static void Describe(FieldReader& r, WorldLookDef& d) {
    r.Required("light", d.light);
    r.Optional("ambient", d.ambient);
    r.Required("sky", d.sky);
    r.Optional("fog", d.fog);
    r.Optional("ground", d.ground);
    r.Optional("shadows", d.shadows);
    r.Optional("buttons", d.buttons);
    r.Optional("labels", d.labels);
    r.Optional("render", d.render);
  }
};
