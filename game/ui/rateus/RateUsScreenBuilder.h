#pragma once

namespace engine {
class SceneObject;
}

class RateUsScreen;

// Builds the rate-us panel under `parent` (a canvas or an object covering it): a dimmed backdrop
// that takes every touch while shown, a card with a title, five stars and the rate button, and
// the cancel button beneath it. Hidden, with its lifetime token.
RateUsScreen& BuildRateUsScreen(engine::SceneObject& parent);
