#pragma once

#include <optional>
#include <string>

// The numbers a content field accepts, and the words that tell a designer which: "above 0",
// "at least 0 and below 1". The empty range accepts every number.
struct Range {
  std::optional<double> min;
  std::optional<double> max;
  bool minIncluded = true;
  bool maxIncluded = true;
  const char* why = nullptr;  // said after the range, in brackets

  bool Contains(double value) const;
  std::string Text() const;
  Range Because(const char* reason) const {
    Range r = *this;
    r.why = reason;
    return r;
  }

 private:
  std::string Bounds() const;
};

Range Above(double min);
Range AtLeast(double min);
Range Between(double min, double max);  // both ends included
Range AtLeastAndBelow(double min, double maxExcluded);
Range AboveAndBelow(double minExcluded, double maxExcluded);
Range AboveAndAtMost(double minExcluded, double max);
