/*
 * Fills a caller's buffer from a format and a value and hands the result to a label, with level
 * numbers drawn from the string cache.
 */
#include "game/ui/screens/ScreenText.h"

#include <cstdint>

#include "engine/ui/Label.h"
#include "framework/utility/text/StringCache.h"

namespace ScreenText {

void Format(std::string& buffer, std::string_view format, std::string_view value) {
  static constexpr std::string_view kPlaceholder = "{0}";
  // Neither view may point into the buffer, which is emptied before they are read.
  buffer.clear();
  for (std::size_t at = 0; at < format.size();) {
    const std::size_t found = format.find(kPlaceholder, at);
    if (found == std::string_view::npos) {
      buffer.append(format.substr(at));
      break;
    }
    buffer.append(format.substr(at, found - at));
    buffer.append(value);
    // Moves on in the format only, so a "{0}" inside the value stays plain text.
    at = found + kPlaceholder.size();
  }
}

void SetFormatted(engine::Label& label, std::string& buffer, std::string_view format,
                  std::string_view value) {
  Format(buffer, format, value);
  label.SetText(buffer);
}

const std::string& LevelNumber(int visualLevelIndex) {
  // Widened first, so the last index still shows its number.
  return Utility::StringCache::CachedString(static_cast<std::int64_t>(visualLevelIndex) + 1);
}

}  // namespace ScreenText
