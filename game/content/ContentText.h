#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Numbers in the check's messages, as a designer writes them.
std::string FormatNumber(double value);            // 0.3, not 0.30000001
std::string FormatMeasured(double value);          // a computed length or time, to two decimals
std::string FormatStageNumber(std::size_t index);  // as in the file names: 03

// Texts in the check's messages are cut to this many characters: a name or a stray value is
// recognisable by its start, and a huge one must not flood the output.
constexpr std::size_t kShownCharacters = 80;

// The number of characters (UTF-8 code points) in a text.
std::size_t CountCharacters(std::string_view text);
// The bytes of the text's first kShownCharacters characters; all of them in a shorter text.
std::size_t ShownBytes(std::string_view text);
// The text in double quotes, escaped as JSON writes it; past kShownCharacters cut there with
// an ellipsis and followed by its whole length: "abc…" (50000000 characters).
std::string QuoteText(std::string_view text);
