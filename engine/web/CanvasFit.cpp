#include "engine/web/CanvasFit.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// WebGL 2 guarantees drawing buffers this large on every device it runs on.
constexpr double kMaxSide = 4096.0;

double Finite(double value, double fallback) {
  return std::isfinite(value) && value > 0.0 ? value : fallback;
}

}  // namespace

CanvasFit FitCanvas(glm::dvec2 cssSize, double devicePixelRatio, double maxPixelRatio) {
  const double ratio =
      std::clamp(Finite(devicePixelRatio, 1.0), 0.25, std::max(1.0, Finite(maxPixelRatio, 1.0)));
  const auto side = [&](double css) {
    return static_cast<int>(std::clamp(std::round(Finite(css, 1.0) * ratio), 1.0, kMaxSide));
  };
  return {{side(cssSize.x), side(cssSize.y)}, static_cast<float>(ratio)};
}

}  // namespace engine
