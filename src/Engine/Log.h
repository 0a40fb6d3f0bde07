// The engine log: every message has a type and text; a filter drops the less severe ones, and each
// message that passes is announced to the listeners with the stack text of where it was logged.
//
// It is the one place every log line of the game ends in. Engine and presentation code (Engine,
// ScenicLogic, ResourceSystem) write to the instance they are given; rules-layer code writes through
// `ILog` or `CoreLogic::Debug`, whose sink the application points here (`ScenicLogger::RouteDebugTo`).
// The level type is the shared `Common::LogType`.
#pragma once

#include <exception>
#include <string>
#include <string_view>

#include "Common/LogType.h"
#include "Common/Signal.h"

namespace TW::RH::Engine {

using TW::RH::Common::LogType;
using TW::RH::Common::LogTypeName;

struct LogMessage {
  LogType type = LogType::Log;
  std::string text;
  // The call stack at the point of logging, one frame a line; empty for types that do not capture it.
  std::string stack;
};

class Log {
 public:
  // Logs everything by default; stacks are captured for errors, asserts and exceptions.
  Log() = default;

  void Message(LogType type, std::string_view text);
  void Info(std::string_view text) { Message(LogType::Log, text); }
  void Warning(std::string_view text) { Message(LogType::Warning, text); }
  void Error(std::string_view text) { Message(LogType::Error, text); }
  void Exception(const std::exception& error) { Message(LogType::Exception, error.what()); }

  [[nodiscard]] LogType Filter() const { return filter_; }
  void SetFilter(LogType filter) { filter_ = filter; }
  [[nodiscard]] bool IsAllowed(LogType type) const;
  // Whether messages of `type` carry a stack (capturing one costs microseconds).
  void SetCapturesStack(LogType type, bool capture);
  // Also writes each message to stderr.
  void SetEchoToStderr(bool echo) { echoToStderr_ = echo; }

  // One call per message that passes the filter.
  Common::Signal<const LogMessage&> MessageLogged;

  // The current call stack as text, skipping `skipFrames` innermost frames besides this function.
  [[nodiscard]] static std::string CurrentStackText(int skipFrames = 0);

 private:
  LogType filter_ = LogType::Log;
  unsigned captureMask_ = (1u << static_cast<int>(LogType::Error)) |
                          (1u << static_cast<int>(LogType::Assert)) |
                          (1u << static_cast<int>(LogType::Exception));
  bool echoToStderr_ = false;
};

}  // namespace TW::RH::Engine
