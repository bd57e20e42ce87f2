#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace engine {

// A float as text and back, the same on every platform and standard library: traces, records
// and labels must read alike wherever the game runs, and not every library has the floating
// forms of std::to_chars and std::from_chars.
class FloatText {
 public:
  // The shortest decimal that reads back as exactly v, in the form std::to_chars gives without
  // a format: fixed or scientific, whichever is shorter ("0.3", "100", "1e+10", "1e-05", "-0"),
  // a fixed whole number with its exact digits ("123456792"), "inf", "-inf", "nan", "-nan".
  explicit FloatText(float v);

  std::string_view View() const { return {_chars.data(), _size}; }

  // The double nearest the shortest decimal, for writers of doubles (JSON) to print short:
  // 0.3 rather than 0.30000001192092896.
  double Shortened() const;

  // A finite decimal ("12", "-0.5", ".5", "3.", "1e-3") taken whole; nothing for any other text:
  // a sign other than a leading '-', spaces, hexadecimal, inf, nan, or a number a float cannot
  // hold.
  static std::optional<float> Parse(std::string_view text);

 private:
  std::array<char, 16> _chars{};  // the longest form is 15 characters: "-1.17549435e-38"
  std::size_t _size = 0;
};

}  // namespace engine
