#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Subject.h"

namespace engine {

// Whether a link asked for starts the desktop's opener. Only a player's own press may start an
// outside program: a headless host, or a window whose input comes from a bot, a script or a
// replay, only notes the link (LinkRequested still hears it).
enum class LinkPolicy { NoteOnly, Open };

// A safe link the game asked to open, and whether the opener started for it.
struct LinkRequest {
  std::string url;
  bool opened = false;
};

enum class StartupStage {
  BeforeFirstScene,  // before the first scene is composed (the profile loads here)
  AfterFirstScene,   // after its components were created, before its first frame
};

// The application around the game: focus and pause streams, data folder, identifier, URL
// opening, frame-rate and input switches, splash state, start-up hooks.
class Application {
 public:
  using UrlOpener = std::function<bool(std::string_view url)>;

  // true when focus is gained, false when it is lost.
  static Subject<bool>& FocusChanged();
  // true when the application is paused (sent to the background), false when it resumes.
  static Subject<bool>& PauseChanged();

  // Persistent data folder: $XDG_DATA_HOME/knockline (or ~/.local/share/knockline) unless set.
  static const std::filesystem::path& PersistentDataPath();
  static void SetPersistentDataPath(std::filesystem::path path);

  static const std::string& Identifier();
  static void SetIdentifier(std::string identifier);

  // Opens http, https and market links through the installed opener, never through a shell,
  // when the link policy is Open; under NoteOnly (the default of every run) the opener is not
  // called and the result is false. Anything else (other schemes, spaces, control characters)
  // is refused with a warning and false. The default opener (LinkOpener) starts xdg-open with
  // the URL as its single argument and does not wait for it: true means the opener started.
  // Every safe link, opened or not, then goes to LinkRequested.
  static bool OpenURL(std::string_view url);
  static bool IsSafeUrl(std::string_view url);
  static void SetUrlOpener(UrlOpener opener);
  static void SetLinkPolicy(LinkPolicy policy);  // host only
  static Subject<LinkRequest>& LinkRequested();

  static int TargetFrameRate();  // -1: as fast as the platform goes
  static void SetTargetFrameRate(int framesPerSecond);
  static bool MultiTouchEnabled();
  static void SetMultiTouchEnabled(bool enabled);
  static bool LogEnabled();  // the engine log's output switch
  static void SetLogEnabled(bool enabled);
  static bool IsSplashShowing();
  static void SetSplashShowing(bool showing);  // host only

  // Hooks run once per host run, in registration order within their stage. Add them after
  // the host is built: building a host starts every service clean, so it refuses hooks added
  // before it (see Startup).
  static void AddStartupHook(StartupStage stage, std::string name, std::function<void()> hook);
  static void RunStartupHooks(StartupStage stage);  // host only
  // Host only: whether this run's BeforeFirstScene hooks have begun, and the hooks' names.
  static bool StartupBegun();
  static std::vector<std::string> StartupHookNames();

  // Host only: the platform reports focus and pause changes through these.
  static void NotifyFocus(bool hasFocus);
  static void NotifyPause(bool paused);

  static void Reset();
};

}  // namespace engine
