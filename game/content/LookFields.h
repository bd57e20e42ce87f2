#pragma once

#include "game/content/ColliderDef.h"
#include "game/content/ContentEnums.h"
#include "game/content/FieldReader.h"
#include "game/content/LookDef.h"

// Figures and colliders are drawn one unit tall: a part ten units off is already far away.
inline const Range kFigureExtent = Between(-10, 10);

template <>
struct Fields<FigurePartDef> {
  static void Describe(FieldReader& r, FigurePartDef& d) {
    r.Required("name", d.name);
    r.Optional("parent", d.parent);
    r.Required("mesh", d.mesh);
    r.Optional("pivot", d.pivot, kFigureExtent);
    r.Required("size", d.size, AboveAndAtMost(0, 10));
    r.Optional("center", d.center, kFigureExtent);
    r.Optional("accent", d.accent);
  }
};

// A model's entry in a models list: its look without the parts, which come from the figure.
template <>
struct Fields<LookDef> {
  static void Describe(FieldReader& r, LookDef& d) {
    r.Required("color", d.color);
    r.Optional("accentColor", d.accentColor);
    r.Optional("height", d.height, AboveAndAtMost(0, 20));
    r.Optional("width", d.width, AboveAndAtMost(0, 10));
  }
};

template <>
struct Fields<ColliderDef> {
  static void Describe(FieldReader& r, ColliderDef& d) {
    r.Required("shape", d.shape);
    r.Required("size", d.size, AboveAndAtMost(0, 10));
    r.Optional("center", d.center, kFigureExtent);
  }
};
