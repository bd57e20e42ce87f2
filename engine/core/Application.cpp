/*
 * Keeps the application's process-wide settings, event streams and start-up hooks in one AppState,
 * which the static methods read and change. A link passes the URL check, then the policy, then the
 * opener, and is published last with the outcome. Hooks wait in one list for all stages, and
 * running a stage picks out its own. Reset repeats the starting values of AppState, so a new field
 * or a changed default has to be entered in both places.
 */
#include "engine/core/Application.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

#include "engine/core/LinkOpener.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

struct Hook {
  StartupStage stage;
  std::string name;
  std::function<void()> run;
};

// An empty variable counts as unset. With neither variable usable, the folder lands under the
// current working directory, so it then depends on where the process was started.
std::filesystem::path DefaultDataPath() {
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
    return std::filesystem::path(xdg) / "knockline";
  if (const char* home = std::getenv("HOME"); home && *home)
    return std::filesystem::path(home) / ".local" / "share" / "knockline";
  return std::filesystem::current_path() / "knockline-data";
}

struct AppState {
  Subject<bool> focus;
  Subject<bool> pause;
  std::filesystem::path dataPath;
  std::string identifier = "com.knockline.game";
  // Must never be empty, since OpenURL calls it without a test; SetUrlOpener puts the default in
  // place of an empty function.
  Application::UrlOpener opener = &LinkOpener::Open;
  LinkPolicy linkPolicy = LinkPolicy::NoteOnly;
  Subject<LinkRequest> linkRequested;
  int targetFrameRate = -1;
  bool multiTouch = true;
  bool splashShowing = false;
  std::vector<Hook> hooks;
  bool startupBegun = false;
};

AppState& State() {
  // Built on the first call, so code that runs during static initialization can already use it.
  static AppState state;
  return state;
}

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
  return text.size() >= prefix.size() &&
         std::equal(prefix.begin(), prefix.end(), text.begin(), [](char p, char t) {
           // std::tolower is undefined for negative values other than EOF, which a plain char can
           // hold, hence the cast.
           return std::tolower(static_cast<unsigned char>(t)) == p;
         });
}

}  // namespace

Subject<bool>& Application::FocusChanged() { return State().focus; }
Subject<bool>& Application::PauseChanged() { return State().pause; }

const std::filesystem::path& Application::PersistentDataPath() {
  AppState& s = State();
  // The environment is read on the first request and the answer kept. Setting an empty path, as
  // Reset does, makes the next request work it out again.
  if (s.dataPath.empty()) s.dataPath = DefaultDataPath();
  return s.dataPath;
}
void Application::SetPersistentDataPath(std::filesystem::path path) {
  State().dataPath = std::move(path);
}

const std::string& Application::Identifier() { return State().identifier; }
void Application::SetIdentifier(std::string identifier) {
  State().identifier = std::move(identifier);
}

bool Application::IsSafeUrl(std::string_view url) {
  constexpr std::size_t kMaxLength = 2048;
  // A URL of 2048 bytes still passes; 2049 is refused.
  if (url.empty() || url.size() > kMaxLength) return false;
  const bool knownScheme = StartsWithNoCase(url, "https://") || StartsWithNoCase(url, "http://") ||
                           StartsWithNoCase(url, "market://");
  if (!knownScheme) return false;
  return std::none_of(url.begin(), url.end(), [](char c) {
    // Where char is signed, bytes from 0x80 up would be negative and count as control characters;
    // as unsigned they pass.
    const auto u = static_cast<unsigned char>(c);
    return u <= 0x20 || u == 0x7F;
  });
}

bool Application::OpenURL(std::string_view url) {
  if (!IsSafeUrl(url)) {
    Log::Warning(
        "Application:: Refused to open a link that is not a plain http, https or "
        "market address: " +
        std::string(url.substr(0, 200)));
    return false;
  }
  AppState& s = State();
  const bool opened = s.linkPolicy == LinkPolicy::Open && s.opener(url);
  // Comes after the opener call because the request carries its result; listeners also hear of
  // links the policy held back.
  s.linkRequested.OnNext(LinkRequest{std::string(url), opened});
  return opened;
}

void Application::SetUrlOpener(UrlOpener opener) {
  State().opener = opener ? std::move(opener) : UrlOpener(&LinkOpener::Open);
}

void Application::SetLinkPolicy(LinkPolicy policy) { State().linkPolicy = policy; }
Subject<LinkRequest>& Application::LinkRequested() { return State().linkRequested; }

int Application::TargetFrameRate() { return State().targetFrameRate; }
void Application::SetTargetFrameRate(int framesPerSecond) {
  State().targetFrameRate = framesPerSecond;
}
bool Application::MultiTouchEnabled() { return State().multiTouch; }
void Application::SetMultiTouchEnabled(bool enabled) { State().multiTouch = enabled; }
bool Application::LogEnabled() { return Log::OutputEnabled(); }
void Application::SetLogEnabled(bool enabled) { Log::SetOutputEnabled(enabled); }
bool Application::IsSplashShowing() { return State().splashShowing; }
void Application::SetSplashShowing(bool showing) { State().splashShowing = showing; }

void Application::AddStartupHook(StartupStage stage, std::string name, std::function<void()> hook) {
  State().hooks.push_back({stage, std::move(name), std::move(hook)});
}

void Application::RunStartupHooks(StartupStage stage) {
  // Set before the loop, so a hook that asks StartupBegun already gets true.
  if (stage == StartupStage::BeforeFirstScene) State().startupBegun = true;
  // A hook may add hooks of a later stage; walk by index over a list that only grows.
  auto& hooks = State().hooks;
  for (std::size_t i = 0; i < hooks.size(); ++i) {
    if (hooks[i].stage != stage) continue;
    // Runs a copy: a hook that adds another can make the vector move its elements, which would
    // destroy the function while it is running. One added for the current stage is still reached
    // by this same walk.
    auto run = hooks[i].run;
    run();
  }
}

bool Application::StartupBegun() { return State().startupBegun; }

std::vector<std::string> Application::StartupHookNames() {
  std::vector<std::string> names;
  for (const Hook& hook : State().hooks) names.push_back(hook.name);
  return names;
}

void Application::NotifyFocus(bool hasFocus) { State().focus.OnNext(hasFocus); }
void Application::NotifyPause(bool paused) { State().pause.OnNext(paused); }

// The link policy falls back to NoteOnly, so a host that wants links opened must set it after this
// call. The log switch is held by Log and keeps its value.
void Application::Reset() {
  AppState& s = State();
  s.focus.Clear();
  s.pause.Clear();
  s.dataPath.clear();
  s.identifier = "com.knockline.game";
  s.opener = &LinkOpener::Open;
  s.linkPolicy = LinkPolicy::NoteOnly;
  s.linkRequested.Clear();
  s.targetFrameRate = -1;
  s.multiTouch = true;
  s.splashShowing = false;
  s.hooks.clear();
  s.startupBegun = false;
}

}  // namespace engine
