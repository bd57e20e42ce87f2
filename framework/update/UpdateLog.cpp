#include "framework/update/UpdateLog.h"

#include <string>

#include "engine/core/FailureText.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "framework/update/IAnyUpdatable.h"

namespace UpdateLog {

void UnhandledFailure(std::string_view prefix, const IAnyUpdatable& member) {
  std::string line(prefix);
  line += engine::CurrentFailureText();
  // No portable stack of the throw site exists once it has unwound; the text stays empty.
  line += " Stack: ";
  engine::Log::Error(line, dynamic_cast<const engine::Object*>(&member));
}

void DestroyedWhileRegistered(std::string_view system, std::string_view kind) {
  std::string line(system);
  line += ":: An ";
  line += kind;
  line +=
      " was destroyed while still registered; its updates were dropped. Stop updates no "
      "later than OnDisable/OnDestroy.";
  engine::Log::Error(line);
}

}  // namespace UpdateLog
