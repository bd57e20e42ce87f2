/*
 * Writes injected input to a stream as JSON lines, through an observer that Start sets and that
 * Finish or the destructor clears.
 */
#include "app/replay/InputRecorder.h"

#include <nlohmann/json.hpp>

#include "app/replay/InputEventNames.h"
#include "engine/core/Time.h"

// The observer captures `this`, so it may not outlive the recorder.
InputRecorder::~InputRecorder() { engine::Input::SetInjectionObserver(nullptr); }

void InputRecorder::Start(std::uint32_t seed, const std::string& contentFingerprint) {
  _out << nlohmann::ordered_json{{"event", "start"},
                                 {"seed", seed},
                                 {"content", contentFingerprint}}
              .dump()
       << '\n';
  engine::Input::SetInjectionObserver([this](const engine::InputEvent& event) {
    nlohmann::ordered_json line = {{"frame", engine::Time::FrameCount()},
                                   {"event", EventName(event.kind)}};
    if (event.kind != engine::InputEvent::Kind::Axis) line["finger"] = event.fingerId;
    line["x"] = event.value.x;
    line["y"] = event.value.y;
    _out << line.dump() << '\n';
  });
}

void InputRecorder::Finish(long frames) {
  // Cleared before the end line is written, because InputReplay::Read refuses any event line after
  // it.
  engine::Input::SetInjectionObserver(nullptr);
  _out << nlohmann::ordered_json{{"frame", frames}, {"event", "end"}}.dump() << '\n';
}
