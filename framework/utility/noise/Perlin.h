#pragma once

namespace Utility::Noise {

// Ken Perlin's improved gradient noise in three dimensions, double precision. With a period
// `repeat` > 0 the noise repeats every `repeat` units on each axis; 0 or less means no period.
// Pure functions: no shared state is written, so any thread may call them.
//
// Negative coordinates use the cell below them (the integer part is rounded down), so the
// fraction is always in [0, 1) and the value stays in range; the cell is the integer part's
// two's-complement low byte, as in the reference.
class Perlin {
 public:
  Perlin() = delete;

  static double GetValue01(double x, double y, double z, int repeat = 0);    // [0, 1]
  static double GetValueM1P1(double x, double y, double z, int repeat = 0);  // [-1, 1]

  // 6t^5 - 15t^4 + 10t^3: zero first and second derivatives at 0 and 1.
  static double fade(double t) { return t * t * t * ((t * 6 - 15) * t + 10); }

 private:
  static void GetValue(double x, double y, double z, double& y1, double& y2, double& w, int repeat);
  static double grad(int hash, double x, double y, double z);
  static double lerp(double a, double b, double x) { return (b - a) * x + a; }
};

}  // namespace Utility::Noise
