/*
 * Every call works on the one string held by a static service, so text left by one caller is still
 * there for the next, unless that caller begins with AppendNew.
 */
#include "framework/utility/text/SB.h"

#include "engine/core/FloatText.h"
#include "engine/core/StaticService.h"
#include "framework/services/FrameworkServices.h"

namespace Utility {
namespace {

struct Builder {
  static constexpr engine::ServiceKey kService = kFrameworkServices.Key("SB");
  std::string text;
  void Reset() { text.clear(); }
};

}  // namespace

std::string& SB::StringBuilder() { return engine::StaticService<Builder>::Get().text; }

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
  // A copy, not a move: moving could hand the builder's buffer away, and the next text would have
  // to grow a new one.
  std::string text = StringBuilder();
  Clear();
  return text;
}

void SB::Clear() { StringBuilder().clear(); }

std::string SB::GetString() { return StringBuilder(); }

}  // namespace Utility
