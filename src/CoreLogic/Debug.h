// The rules layer's one logging entry. Information, warnings and exceptions are written only in
// development builds; errors always. Where the lines end up is the sink the presentation side installs.
//
// Which log to write to, everywhere in the game: rules-layer code (src/CoreLogic) logs through its
// manager's `ILog` or through `Debug`, as its rules say; presentation and engine code (ScenicLogic,
// ResourceSystem, Engine) logs through the `Engine::Log` it is given, unless its rules name this class
// (the per-scene singletons' development-only lines, unobserved task failures). Every line ends in that one
// engine log: `ScenicLogger` forwards `ILog` here, and `ScenicLogger::RouteDebugTo` points this sink at the
// engine log. Until then (rules-layer tests) lines go to standard error. Both sides use one level type,
// `Common::LogType`.
#pragma once

#include <exception>
#include <functional>
#include <string>
#include <string_view>

#include <fmt/format.h>

#include "Common/LogType.h"

namespace TW::RH::CoreLogic {

using TW::RH::Common::LogType;

class Debug {
 public:
  using Sink = std::function<void(LogType type, std::string_view message)>;

  static void Log(std::string_view message);
  static void LogWarning(std::string_view message);
  static void LogError(std::string_view message);
  // Writes the failure's message; only in development builds.
  static void LogException(const std::exception& e);

  // Any value fmt can format, as if formatted with "{0}".
  template <class T>
  requires(!std::is_convertible_v<const T&, std::string_view>) static void Log(const T& value) {
    if (IsDebugBuild()) Log(std::string_view(fmt::to_string(value)));
  }
  template <class T>
  requires(!std::is_convertible_v<const T&, std::string_view>) static void LogWarning(const T& value) {
    if (IsDebugBuild()) LogWarning(std::string_view(fmt::to_string(value)));
  }
  template <class T>
  requires(!std::is_convertible_v<const T&, std::string_view>) static void LogError(const T& value) {
    LogError(std::string_view(fmt::to_string(value)));
  }

  [[nodiscard]] static bool IsDebugBuild();
  // Set once at start-up by the application (development builds and tests turn it on).
  static void SetDebugBuild(bool isDebugBuild);
  // Replaces where lines go; an empty sink restores the default (standard error). Returns the old one.
  static Sink SetSink(Sink sink);
};

}  // namespace TW::RH::CoreLogic
