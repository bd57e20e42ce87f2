/*
 * Turns a script file into a list of timed actions, or throws a ScriptError at the first line that
 * does not read. The file is read whole under a size cap; each line then loses its comment, is
 * skipped if nothing is left, goes through ReadAction and is checked against the time of the
 * action before it. ReadAction reports a problem as text, empty for success, and ReadInputScript
 * puts the file and line in front and throws. The list is returned after the last line has passed,
 * so a caller gets no partial script.
 */
#include "app/script/InputScript.h"

#include <array>
#include <cmath>
#include <sstream>
#include <utility>

#include "engine/core/CappedFile.h"

namespace {

using Kind = ScriptAction::Kind;

// Hours of hand-written or generated actions; a bound so that a device or a runaway file is
// refused before it is read.
constexpr std::size_t kMaxScriptBytes = std::size_t{64} << 20;

// A new verb also needs a case in ReadAction's switch and a place in its "unknown action" text.
constexpr std::array<std::pair<const char*, Kind>, 8> kVerbs{{{"down", Kind::Down},
                                                              {"move", Kind::Move},
                                                              {"up", Kind::Up},
                                                              {"tap", Kind::Tap},
                                                              {"press", Kind::Press},
                                                              {"joystick", Kind::Joystick},
                                                              {"debug", Kind::Debug},
                                                              {"quit", Kind::Quit}}};

bool ReadNumber(std::istringstream& in, float& value) {
  // A NaN must stop here: comparisons with it are false, so it would pass the range checks below.
  return static_cast<bool>(in >> value) && std::isfinite(value);
}

// The action a line holds, or the reason it holds none.
std::string ReadAction(const std::string& text, ScriptAction& action) {
  std::istringstream in(text);
  std::string word, verb;
  if (!(in >> word) || word != "at") return "expected \"at TIME ACTION\"";
  if (!ReadNumber(in, action.time) || action.time < 0.f)
    return "the time must be a number of seconds from 0";
  if (!(in >> verb)) return "an action must follow the time";
  bool known = false;
  for (const auto& [name, kind] : kVerbs)
    if (verb == name) {
      action.kind = kind;
      known = true;
    }
  if (!known)
    return "unknown action \"" + verb + "\" (down, move, up, tap, press, joystick, debug or quit)";
  switch (action.kind) {
    case Kind::Down:
    case Kind::Move:
    case Kind::Up:
    case Kind::Tap:
      if (!ReadNumber(in, action.point.x) || !ReadNumber(in, action.point.y))
        return verb + " needs a canvas position: x y";
      break;
    case Kind::Joystick: {
      std::string forWord;
      // Each axis is checked alone, so 1 1 is accepted although its length is about 1.41.
      if (!ReadNumber(in, action.point.x) || !ReadNumber(in, action.point.y) ||
          std::abs(action.point.x) > 1.f || std::abs(action.point.y) > 1.f)
        return "joystick needs a deflection x y, each from -1 to 1";
      if (!(in >> forWord) || forWord != "for" || !ReadNumber(in, action.seconds) ||
          action.seconds <= 0.f)
        return "joystick needs \"for SECONDS\" after its deflection, more than 0";
      break;
    }
    case Kind::Press:
    case Kind::Debug:
      // The name is the rest of the line, blanks inside it included, so "press Play Again" names
      // "Play Again". With nothing left, getline fails and the name stays empty.
      std::getline(in >> std::ws, action.name);
      if (action.name.empty()) return verb + " needs a name";
      return {};
    case Kind::Quit:
      break;
  }
  if (in >> word) return "unexpected \"" + word + "\" after the action";
  return {};
}

// The line without its comment (from a "#" that starts a word to the end) and without the
// blanks at its end. A "#" inside a word is part of it.
std::string WithoutComment(std::string text) {
  // In "at 1 press Level#2 # go" the first "#" follows a letter and stays; the second follows a
  // blank and cuts the line.
  for (std::size_t at = text.find('#'); at != std::string::npos; at = text.find('#', at + 1))
    if (at == 0 || text[at - 1] == ' ' || text[at - 1] == '\t') {
      text.resize(at);
      break;
    }
  // For a blank line the search gives npos, and npos + 1 wraps to 0. The "\r" covers files with
  // Windows line ends.
  text.erase(text.find_last_not_of(" \t\r") + 1);  // all of it when it is blank
  return text;
}

}  // namespace

std::vector<ScriptAction> ReadInputScript(const std::filesystem::path& file) {
  std::istringstream in;
  try {
    in.str(engine::ReadCappedFile(file, kMaxScriptBytes, "a script"));
  } catch (const engine::CappedFileError& e) {
    throw ScriptError(e.what());
  }
  std::vector<ScriptAction> actions;
  std::string text;
  // The count rises in the loop header, so skipped lines are numbered too.
  for (int number = 1; std::getline(in, text); ++number) {
    text = WithoutComment(std::move(text));
    if (text.empty()) continue;
    ScriptAction action;
    action.line = number;
    const std::string where = file.string() + ": line " + std::to_string(number) + ": ";
    if (const std::string problem = ReadAction(text, action); !problem.empty())
      throw ScriptError(where + problem);
    // Equal times pass: 1.0 after 1.0 is fine, 0.9 after 1.0 is not.
    if (!actions.empty() && action.time < actions.back().time)
      throw ScriptError(where + "its time comes before the line above's");
    actions.push_back(std::move(action));
  }
  return actions;
}
