#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// What one level the bot played came to, as the balance report reads it: one JSON line each
//   {"level":2,"stage":"warm-up","canMerge":true,"squadIn":[2,1],"squadOut":[2,1,2,3],
//    "rows":3,"rowsBroken":2,"recruited":2,"feverSeconds":0,"progress":0.61,"result":"win",
//    "coins":55,"seconds":17.57}
// canMerge says whether the lobby, as it was shown, held two bodies of one level below the
// squad's top level; squadIn is the squad when play was pressed, squadOut when the level
// ended; recruited are the enemies that joined it; progress is how far down the track the
// runner came (0 to 1).
struct LevelRecord {
  int level = 0;  // as the screens show it, from 1
  std::string stage;
  bool canMerge = false;
  std::vector<int> squadIn, squadOut;
  int rows = 0, rowsBroken = 0;
  int recruited = 0;
  double feverSeconds = 0.0;  // game seconds the runner spent in fever
  double progress = 0.0;
  std::string result;  // "win" or "fail"
  std::int64_t coins = 0;
  double seconds = 0.0;  // game seconds from the stage's announcement to the end

  bool operator==(const LevelRecord&) const = default;
};

class LevelRecordError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

std::string ToJsonLine(const LevelRecord& record);  // without the line's end
// Reads a line ToJsonLine wrote; a line that is not one is a LevelRecordError saying why.
LevelRecord ParseLevelRecord(std::string_view line);
