#pragma once

#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "engine/render/PrimitiveMesh.h"

// One part of a figure: a pivot object, placed from its parent part's pivot, that shows one
// primitive mesh. The parts that carry the rig's names (Body, Head, ArmL, ArmR, LegL, LegR,
// see engine/animation/ProceduralMotion.h) are the ones the animation moves; Body is the
// figure's root, pivot at the feet. World units, the engine's axes (+Y up, +Z forward).
struct FigurePartDef {
  std::string name;
  std::string parent;  // a part listed before this one; empty for the model's root
  engine::PrimitiveMesh mesh = engine::PrimitiveMesh::Box;
  glm::vec3 pivot{0.f};   // from the parent's pivot (from the model's origin for the root)
  glm::vec3 size{1.f};    // the mesh's extents; a unit mesh is scaled by size / its extents
  glm::vec3 center{0.f};  // the mesh's centre from the pivot
  bool accent = false;    // painted in the model's accent colour, not its main colour
};

// How one model looks. The content file draws its figure once, one unit tall; each model is
// that figure made `height` tall and `width` times as broad, and `parts` holds the result.
struct LookDef {
  glm::vec4 color{1.f};              // main colour, linear RGBA
  glm::vec4 accentColor{1.f};        // linear RGBA
  float height = 1.f;                // world units, feet to the top of the head
  float width = 1.f;                 // breadth against the figure as drawn
  std::vector<FigurePartDef> parts;  // in the file's order: every parent before its children
};
