#pragma once

#include <cstddef>
#include <string>

// Numbers in the check's messages, as a designer writes them.
std::string FormatNumber(double value);            // 0.3, not 0.30000001
std::string FormatMeasured(double value);          // a computed length or time, to two decimals
std::string FormatStageNumber(std::size_t index);  // as in the file names: 03
