#include "engine/core/FloatText.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace engine {
namespace {

// The significant digits of a positive finite float and the power of ten of the first one.
struct Digits {
  char digits[10] = {};
  int count = 0;
  int exponent = 0;
};

bool ReadsBackAs(long long significand, int power, float value) {
  char text[32];
  std::snprintf(text, sizeof text, "%llde%d", significand, power);
  return std::strtof(text, nullptr) == value;
}

// The fewest digits that read back as the value, and of those the nearest to it. printf rounds
// correctly, so its n digits are the nearest n-digit decimal; when they miss the value's
// rounding interval (lopsided at a power of two) the neighbour on the other side of the value
// can still hit it.
Digits Shortest(float value) {
  if (value == 0.f) return {{'0'}, 1, 0};
  long long lowest = 1;  // the least number of `count` digits
  for (int count = 1;; ++count, lowest *= 10) {
    char text[32];
    std::snprintf(text, sizeof text, "%.*e", count - 1, static_cast<double>(value));
    const char* e = std::strchr(text, 'e');
    std::string digits(text, static_cast<std::size_t>(e - text));
    if (count > 1) digits.erase(1, 1);  // the point
    const long long nearest = std::atoll(digits.c_str());
    const int exponent = std::atoi(e + 1);
    for (const long long candidate : {nearest, nearest + 1, nearest - 1}) {
      if (candidate < lowest || candidate >= lowest * 10) continue;
      // Nine significant digits tell every float apart.
      if (count < 9 && !ReadsBackAs(candidate, exponent - count + 1, value)) continue;
      Digits shortest;
      shortest.count = std::snprintf(shortest.digits, sizeof shortest.digits, "%lld", candidate);
      shortest.exponent = exponent;
      while (shortest.count > 1 && shortest.digits[shortest.count - 1] == '0') --shortest.count;
      return shortest;
    }
  }
}

}  // namespace

FloatText::FloatText(float v) {
  std::string text = std::signbit(v) ? "-" : "";
  const float magnitude = std::fabs(v);
  if (std::isnan(v)) {
    text += "nan";
  } else if (std::isinf(v)) {
    text += "inf";
  } else {
    const Digits d = Shortest(magnitude);
    const int e = d.exponent;
    const int scientificLength = d.count + (d.count > 1 ? 1 : 0) + 2 + (std::abs(e) >= 100 ? 3 : 2);
    const int fixedLength = e < 0 ? d.count + 1 - e : std::max(d.count, e + 1) + (d.count > e + 1);
    if (fixedLength > scientificLength) {
      text += d.digits[0];
      if (d.count > 1) text.append(".").append(d.digits + 1, d.count - 1);
      char power[16];
      std::snprintf(power, sizeof power, "e%c%02d", e < 0 ? '-' : '+', std::abs(e));
      text += power;
    } else if (e < 0) {
      text.append("0.").append(static_cast<std::size_t>(-e - 1), '0').append(d.digits, d.count);
    } else if (d.count > e + 1) {
      text.append(d.digits, e + 1).append(".").append(d.digits + e + 1, d.count - e - 1);
    } else {
      // A whole number wider than its shortest digits is written exactly, as printf would.
      char whole[48];
      std::snprintf(whole, sizeof whole, "%.0f", static_cast<double>(magnitude));
      text += whole;
    }
  }
  _size = text.copy(_chars.data(), _chars.size());
}

double FloatText::Shortened() const { return std::strtod(std::string(View()).c_str(), nullptr); }

std::optional<float> FloatText::Parse(std::string_view text) {
  std::size_t at = 0;
  auto digitsFrom = [&text, &at] {
    const std::size_t start = at;
    while (at < text.size() && text[at] >= '0' && text[at] <= '9') ++at;
    return at - start;
  };
  if (at < text.size() && text[at] == '-') ++at;
  std::size_t mantissa = digitsFrom();
  if (at < text.size() && text[at] == '.') {
    ++at;
    mantissa += digitsFrom();
  }
  if (mantissa == 0) return std::nullopt;
  if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
    ++at;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) ++at;
    if (digitsFrom() == 0) return std::nullopt;
  }
  if (at != text.size()) return std::nullopt;
  const std::string copy(text);  // strtof needs the terminating zero
  errno = 0;
  const float value = std::strtof(copy.c_str(), nullptr);
  if (errno == ERANGE && (std::isinf(value) || value == 0.f)) return std::nullopt;
  return value;
}

}  // namespace engine
