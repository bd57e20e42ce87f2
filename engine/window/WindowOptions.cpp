/*
 * Reads a window size from text such as "540x960", splitting at the first 'x' and checking each
 * side by itself.
 */
#include "engine/window/WindowOptions.h"

#include <charconv>

namespace engine {
namespace {

constexpr int kSmallest = 64;
constexpr int kLargest = 16384;

bool ParseSide(const char* first, const char* last, int& side) {
  if (first == last) return false;
  const auto [end, error] = std::from_chars(first, last, side);
  // `end == last` refuses trailing text, so "540x960x2" fails on its second side, "960x2".
  return error == std::errc() && end == last && side >= kSmallest && side <= kLargest;
}

}  // namespace

bool ParseWindowSize(const std::string& text, int& width, int& height) {
  const std::size_t x = text.find('x');
  if (x == std::string::npos) return false;
  int w = 0, h = 0;
  const char* begin = text.data();
  if (!ParseSide(begin, begin + x, w) || !ParseSide(begin + x + 1, begin + text.size(), h))
    return false;
  width = w;
  height = h;
  return true;
}

}  // namespace engine
