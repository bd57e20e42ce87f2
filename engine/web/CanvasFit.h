#pragma once

#include <glm/glm.hpp>

#include "engine/core/Screen.h"

namespace engine {

// The canvas' backing store for its size on the page: CSS pixels times the device's pixel
// ratio, the ratio capped (a phone at ratio 3 or 4 would pay 2 to 4 times the fill for little
// to see). No platform calls here, so the rule is tested on the desktop.
struct CanvasFit {
  glm::ivec2 pixels{1};    // the backing store (Screen's size), at least 1 x 1
  float pixelRatio = 1.f;  // pixels per CSS pixel, as used
  // The part of the backing store clear of notches and rounded corners, in its pixels, origin
  // at the bottom-left (Screen::SafeArea); at least 1 x 1, whatever the insets.
  ScreenRect safeArea;
};

// `cssSize`: the canvas on the page; `devicePixelRatio`: the browser's; `maxPixelRatio`: the cap
// (at least 1). A ratio the browser reports as zero, negative or not finite counts as 1.
// `insets`: the page's safe-area insets (CSS pixels, top, right, bottom, left as CSS lists
// them) over the canvas, which fills the page; an inset that is negative or not a number is 0.
CanvasFit FitCanvas(glm::dvec2 cssSize, double devicePixelRatio, double maxPixelRatio,
                    glm::dvec4 insets = glm::dvec4(0.0));

}  // namespace engine
