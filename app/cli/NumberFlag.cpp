#include "app/cli/NumberFlag.h"

#include <charconv>
#include <optional>
#include <string>
#include <system_error>

#include "engine/core/FloatText.h"

namespace {

// A long text is quoted by its start only: the line stays one line.
constexpr std::size_t kQuoted = 24;

std::string Quote(const std::string& text) {
  if (text.empty()) return "\"\"";
  return text.size() <= kQuoted ? text : text.substr(0, kQuoted) + "...";
}

bool Consumed(const std::string& text, const char* end) { return end == text.data() + text.size(); }

// The reason a text is no whole number from `least` to `most`, or empty; a whole number is
// rewritten in plain decimal.
std::string CheckWhole(std::string& text, long long least, long long most) {
  const std::string refused = Quote(text) + " is not a whole number ";
  // Only decimal digits, with a sign for a number below the limit: no "0x", no exponent.
  long long value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  const bool digits = !text.empty() && !Consumed(text, text.data()) && Consumed(text, end);
  if (!digits || (error != std::errc() && error != std::errc::result_out_of_range))
    return refused + "from " + std::to_string(least) + " to " + std::to_string(most);
  if (error == std::errc::result_out_of_range) value = text.front() == '-' ? least - 1 : most + 1;
  if (value < least) return refused + "of at least " + std::to_string(least);
  if (value > most) return refused + "of at most " + std::to_string(most);
  text = std::to_string(value);
  return {};
}

std::string CheckSeconds(const std::string& text) {
  const std::string refused = Quote(text) + " is not a number of seconds ";
  const std::string most = std::to_string(NumberFlag::kDaySeconds);
  const std::optional<float> value = engine::FloatText::Parse(text);  // finite, whole text
  if (!value) return refused + "above 0 and at most " + most;
  if (*value <= 0) return refused + "above 0";
  if (*value > static_cast<float>(NumberFlag::kDaySeconds)) return refused + "of at most " + most;
  return {};
}

}  // namespace

NumberFlag NumberFlag::Whole(long long least, long long most) {
  return NumberFlag([least, most](std::string& text) { return CheckWhole(text, least, most); },
                    "from " + std::to_string(least) + " to " + std::to_string(most));
}

NumberFlag NumberFlag::Seconds() {
  return NumberFlag(CheckSeconds, "above 0, at most " + std::to_string(kDaySeconds));
}
