/*
 * Computes gradient noise by hashing the eight corners of the unit cell around a point and
 * blending their gradients. Both public functions go through GetValue, which blends along x and y
 * on the two z faces of the cell and hands back y1, y2 and the z weight w. The callers do the last
 * blend along z, and GetValue01 then maps the result from [-1, 1] to [0, 1]. At whole-number
 * coordinates the offsets and weights are 0, so the signed value is 0 and the other 0.5.
 */
#include "framework/utility/noise/Perlin.h"

#include <array>
#include <cmath>

namespace Utility::Noise {
namespace {

// The reference permutation, twice over so that an index up to 511 needs no wrapping.
constexpr std::array<int, 256> kPermutation = {
    151, 160, 137, 91,  90,  15,  131, 13,  201, 95,  96,  53,  194, 233, 7,   225, 140, 36,  103,
    30,  69,  142, 8,   99,  37,  240, 21,  10,  23,  190, 6,   148, 247, 120, 234, 75,  0,   26,
    197, 62,  94,  252, 219, 203, 117, 35,  11,  32,  57,  177, 33,  88,  237, 149, 56,  87,  174,
    20,  125, 136, 171, 168, 68,  175, 74,  165, 71,  134, 139, 48,  27,  166, 77,  146, 158, 231,
    83,  111, 229, 122, 60,  211, 133, 230, 220, 105, 92,  41,  55,  46,  245, 40,  244, 102, 143,
    54,  65,  25,  63,  161, 1,   216, 80,  73,  209, 76,  132, 187, 208, 89,  18,  169, 200, 196,
    135, 130, 116, 188, 159, 86,  164, 100, 109, 198, 173, 186, 3,   64,  52,  217, 226, 250, 124,
    123, 5,   202, 38,  147, 118, 126, 255, 82,  85,  212, 207, 206, 59,  227, 47,  16,  58,  17,
    182, 189, 28,  42,  223, 183, 170, 213, 119, 248, 152, 2,   44,  154, 163, 70,  221, 153, 101,
    155, 167, 43,  172, 9,   129, 22,  39,  253, 19,  98,  108, 110, 79,  113, 224, 232, 178, 185,
    112, 104, 218, 246, 97,  228, 251, 34,  242, 193, 238, 210, 144, 12,  191, 179, 162, 241, 81,
    51,  145, 235, 249, 14,  239, 107, 49,  192, 214, 31,  181, 199, 106, 157, 184, 84,  204, 176,
    115, 121, 50,  45,  127, 4,   150, 254, 138, 236, 205, 93,  222, 114, 67,  29,  24,  72,  243,
    141, 128, 195, 78,  66,  215, 61,  156, 180};

// The largest index comes from a permutation value of 255 plus a next cell of 256, which is 511; a
// shorter table would be read past its end.
constexpr std::array<int, 512> kP = [] {
  std::array<int, 512> p{};
  for (int i = 0; i < 512; ++i)
    p[static_cast<std::size_t>(i)] = kPermutation[static_cast<std::size_t>(i & 255)];
  return p;
}();

int P(int index) { return kP[static_cast<std::size_t>(index)]; }

// The low byte of the coordinate's integer part (two's complement for negative ones).
// Coordinates beyond the 32-bit range, and not-a-number, go through the remainder so that
// they stay defined.
int CellOf(double integerPart) {
  // Converting an out-of-range double to int is undefined, hence the test first. A cell of -1
  // becomes 255.
  if (integerPart >= -2147483648.0 && integerPart < 2147483648.0)
    return static_cast<int>(integerPart) & 255;
  const double wrapped = std::fmod(integerPart, 256.0);
  // An infinite coordinate has a not-a-number remainder and lands in cell 0.
  return std::isnan(wrapped) ? 0 : static_cast<int>(wrapped) & 255;
}

// The remainder in [0, period), so negative coordinates repeat with the same period.
double Wrap(double t, int period) {
  // fmod keeps the sign of t: with period 4, -0.5 stays -0.5 here and becomes 3.5 below. A
  // not-a-number or infinite t fails both comparisons and ends as 0.
  const double r = std::fmod(t, period);
  if (r >= 0) return r;
  const double shifted = r + period;
  return shifted < period ? shifted : 0.0;  // a tiny negative remainder rounds up to the period
}

}  // namespace

double Perlin::GetValue01(double x, double y, double z, int repeat) {
  double y1 = 0, y2 = 0, w = 0;
  GetValue(x, y, z, y1, y2, w, repeat);
  return (lerp(y1, y2, w) + 1) * 0.5;
}

double Perlin::GetValueM1P1(double x, double y, double z, int repeat) {
  double y1 = 0, y2 = 0, w = 0;
  GetValue(x, y, z, y1, y2, w, repeat);
  return lerp(y1, y2, w);
}

void Perlin::GetValue(double x, double y, double z, double& y1, double& y2, double& w, int repeat) {
  if (repeat > 0) {
    x = Wrap(x, repeat);
    y = Wrap(y, repeat);
    z = Wrap(z, repeat);
  }
  // floor rather than a cast, which would round toward zero and give negative coordinates a
  // negative fraction.
  const double ix = std::floor(x), iy = std::floor(y), iz = std::floor(z);
  const int xi = CellOf(ix), yi = CellOf(iy), zi = CellOf(iz);
  const double xf = x - ix, yf = y - iy, zf = z - iz;
  // With a period of 4, the neighbour of cell 3 is cell 0, so the last cell joins up with the
  // first. Without a period the result may be 256, which the doubled table accepts.
  const auto inc = [repeat](int cell) { return repeat > 0 ? (cell + 1) % repeat : cell + 1; };
  const int xn = inc(xi), yn = inc(yi), zn = inc(zi);
  const double u = fade(xf), v = fade(yf);
  w = fade(zf);

  // Chained lookups make the hash depend on the order of the coordinates as well as on their
  // values.
  const auto h = [](int a, int b, int c) { return P(P(P(a) + b) + c); };
  // Each corner's gradient takes the offset from that corner to the point, so the far corner on an
  // axis uses the fraction minus 1. y1 belongs to the face at zi, y2 to the one at zn.
  y1 = lerp(lerp(grad(h(xi, yi, zi), xf, yf, zf), grad(h(xn, yi, zi), xf - 1, yf, zf), u),
            lerp(grad(h(xi, yn, zi), xf, yf - 1, zf), grad(h(xn, yn, zi), xf - 1, yf - 1, zf), u),
            v);
  y2 = lerp(
      lerp(grad(h(xi, yi, zn), xf, yf, zf - 1), grad(h(xn, yi, zn), xf - 1, yf, zf - 1), u),
      lerp(grad(h(xi, yn, zn), xf, yf - 1, zf - 1), grad(h(xn, yn, zn), xf - 1, yf - 1, zf - 1), u),
      v);
}

double Perlin::grad(int hash, double x, double y, double z) {
  // The low four bits pick one of 12 directions; four directions serve two hashes each to fill the
  // 16 cases. A hash of 18 gives case 2, x - y.
  switch (hash & 15) {
    case 0:
    case 12:
      return x + y;
    case 1:
    case 14:
      return -x + y;
    case 2:
      return x - y;
    case 3:
      return -x - y;
    case 4:
      return x + z;
    case 5:
      return -x + z;
    case 6:
      return x - z;
    case 7:
      return -x - z;
    case 8:
      return y + z;
    case 9:
    case 13:
      return -y + z;
    case 10:
      return y - z;
    default:
      return -y - z;  // 11, 15
  }
}

}  // namespace Utility::Noise
