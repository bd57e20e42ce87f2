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

CanvasFit FitCanvas(glm::dvec2 cssSize, double devicePixelRatio, double maxPixelRatio,
                    glm::dvec4 insets) {
  const double ratio =
      std::clamp(Finite(devicePixelRatio, 1.0), 0.25, std::max(1.0, Finite(maxPixelRatio, 1.0)));
  const auto side = [&](double css) {
    return static_cast<int>(std::clamp(std::round(Finite(css, 1.0) * ratio), 1.0, kMaxSide));
  };
  const glm::ivec2 pixels{side(cssSize.x), side(cssSize.y)};
  // Each axis by its own scale: the backing store's sides are rounded and capped apart.
  const auto edges = [](int size, double css, double low, double high) {
    const double scale = size / Finite(css, 1.0);
    const auto inset = [&](double value) {
      return std::isfinite(value) && value > 0.0 ? std::round(value * scale) : 0.0;
    };
    const double from = std::min(inset(low), size - 1.0);
    return glm::dvec2{from, std::min(inset(high), size - 1.0 - from)};
  };
  const glm::dvec2 x = edges(pixels.x, cssSize.x, insets.w, insets.y);  // left, right
  const glm::dvec2 y = edges(pixels.y, cssSize.y, insets.z, insets.x);  // bottom, top
  const ScreenRect safe{{float(x[0]), float(y[0])},
                        {float(pixels.x - x[0] - x[1]), float(pixels.y - y[0] - y[1])}};
  return {pixels, static_cast<float>(ratio), safe};
}

}  // namespace engine
