#pragma once

#include <stdexcept>

// A save file's bytes do not make a record: truncated, from a later release, or damaged.
// The message names what is wrong and at which byte.
class SaveDataError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};
