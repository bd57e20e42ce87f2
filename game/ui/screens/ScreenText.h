#pragma once

#include <string>
#include <string_view>

namespace engine {
class Label;
}

// Screen texts built from a format and a number's cached text, into a buffer the screen keeps:
// once the buffer has grown to a text's length, showing it again allocates nothing.
namespace ScreenText {

// Writes `format` with every "{0}" replaced by `value` into `buffer`.
void Format(std::string& buffer, std::string_view format, std::string_view value);

// Shows `format` with `value` on the label, through `buffer`.
void SetFormatted(engine::Label& label, std::string& buffer, std::string_view format,
                  std::string_view value);

// The level number a player reads: the zero-based visual index plus one, as cached text.
const std::string& LevelNumber(int visualLevelIndex);

}  // namespace ScreenText
