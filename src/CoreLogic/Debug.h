// The rules layer's one logging entry. Information, warnings and exceptions are written only in
// development builds; errors always. Where the lines end up is the sink the presentation side installs.
#pragma once

#include <exception>
#include <functional>
#include <string>
#include <string_view>

#include <fmt/format.h>

namespace TW::RH::CoreLogic {

// The engine log's message types.
enum class LogType { Error, Assert, Warning, Log, Exception };

[[nodiscard]] std::string_view ToString(LogType type);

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
