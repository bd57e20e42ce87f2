#pragma once

#include <string_view>

#include "engine/core/Log.h"

namespace Utility {

// The debug-build logger: Log, LogWarning and LogError pass a message and a context object to
// the engine log. In release builds (NDEBUG) they are empty inline calls that the compiler
// removes; an argument expression with side effects is still evaluated, so keep them plain.
class C {
 public:
  C() = delete;

#ifndef NDEBUG
  static void Log(std::string_view message, const engine::Object* context = nullptr) {
    engine::Log::Info(message, context);
  }
  static void LogWarning(std::string_view message, const engine::Object* context = nullptr) {
    engine::Log::Warning(message, context);
  }
  static void LogError(std::string_view message, const engine::Object* context = nullptr) {
    engine::Log::Error(message, context);
  }
#else
  static void Log(std::string_view, const engine::Object* = nullptr) {}
  static void LogWarning(std::string_view, const engine::Object* = nullptr) {}
  static void LogError(std::string_view, const engine::Object* = nullptr) {}
#endif
};

}  // namespace Utility
