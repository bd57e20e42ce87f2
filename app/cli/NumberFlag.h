#pragma once

#include <CLI/CLI.hpp>

// The check of a numeric flag, on its text as given: a whole number, or a finite number of
// seconds, within the flag's limits. Anything else is refused with one line in the same shape
// for every flag, "--autoplay: 0 is not a whole number of at least 1". A whole number is
// rewritten in plain decimal, so the parser reads "010" as ten: give it with
// `Option::transform`, as `check` keeps the text as it was.
class NumberFlag : public CLI::Validator {
 public:
  // A whole number from `least` to `most`.
  static NumberFlag Whole(long long least, long long most);
  // Seconds of game time, more than 0 and at most `Day`.
  static NumberFlag Seconds();

  // The seed of a random source: any 32-bit unsigned value.
  static NumberFlag Seed() { return Whole(0, 4294967295LL); }
  // Frames of game time, at most a day of them at 60 a second.
  static NumberFlag Frames() { return Whole(1, kDaySeconds * 60); }
  // Levels the bot plays: a level takes it about twenty game seconds, so these fit a day.
  static NumberFlag Levels() { return Whole(1, kMostLevels); }

  // The game clock counts seconds in single precision: past a day or so a frame no longer
  // adds its 1/60 s, and the game's timers go wrong. Runs are kept within a day of it.
  static constexpr long long kDaySeconds = 86400;
  static constexpr long long kMostLevels = 3000;

 private:
  using CLI::Validator::Validator;
};
