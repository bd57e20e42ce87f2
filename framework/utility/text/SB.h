#pragma once

#include <string>
#include <string_view>

namespace Utility {

// One shared text builder for code that assembles text piece by piece, instead of a new
// builder per use. AppendNew and ToStringClear start a new piece of text; Clear keeps the
// capacity. Floats are written in their shortest round-trip form ("0.1", "1.5"). Main thread
// only.
class SB {
 public:
  SB() = delete;

  static void AppendNew(float text);
  static void AppendNew(std::string_view text);
  static void Append(std::string_view text);
  static void Append(float text);
  static void Append(char text);

  static std::string ToStringClear();  // the text, then the builder is emptied
  static void Clear();
  static std::string GetString();  // the text; the builder is left as it is

 private:
  static std::string& StringBuilder();  // created empty on first access
};

}  // namespace Utility
