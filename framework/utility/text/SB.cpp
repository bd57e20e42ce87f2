#include "framework/utility/text/SB.h"

#include "engine/core/FloatText.h"
#include "engine/core/StaticServices.h"

namespace Utility {

std::string& SB::StringBuilder() {
  static std::string builder;
  static const bool resetRegistered = (engine::RegisterStaticReset(&SB::Clear), true);
  (void)resetRegistered;
  return builder;
}

void SB::AppendNew(float text) {
  Clear();
  Append(text);
}

void SB::AppendNew(std::string_view text) {
  Clear();
  Append(text);
}

void SB::Append(std::string_view text) { StringBuilder().append(text); }

void SB::Append(float text) { StringBuilder().append(engine::FloatText(text).View()); }

void SB::Append(char text) { StringBuilder().push_back(text); }

std::string SB::ToStringClear() {
  std::string text = StringBuilder();
  Clear();
  return text;
}

void SB::Clear() { StringBuilder().clear(); }

std::string SB::GetString() { return StringBuilder(); }

}  // namespace Utility
