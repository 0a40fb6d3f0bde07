// Crash forwarding: every message of the type exception that reaches the engine log goes, with its
// stack text cut to 1000 characters, to the crash handler. On this platform the handler reports it to
// the AppMetrica back-end, which writes it as an "error" line; until that back-end exists the reports
// are dropped. Errors, asserts, warnings and plain lines are not forwarded.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include "Common/Signal.h"
#include "Engine/Log.h"

namespace TW::RH::ScenicLogic::CrashHandlers {

class ICrashHandler {
 public:
  virtual ~ICrashHandler() = default;
  virtual void LogException(std::string_view condition, std::string_view stackTrace) = 0;
};

// Reports through the AppMetrica back-end.
class AppMetricaCrashHandler final : public ICrashHandler {
 public:
  void LogException(std::string_view condition, std::string_view stackTrace) override;
};

// Does nothing.
class CrashHandlerMock final : public ICrashHandler {
 public:
  void LogException(std::string_view, std::string_view) override {}
};

class CrashHandlerControllers {
 public:
  static constexpr size_t kMaxStackLength = 1000;

  // Once, before the first scene: chooses the AppMetrica handler and listens to `log` from then on
  // (a later call listens to its log instead). `log` must outlive the listening or a later Init.
  static void Init(Engine::Log& log);
  // Replaces the handler (tests); none forwards nothing. Returns the previous one.
  static std::shared_ptr<ICrashHandler> SetHandler(std::shared_ptr<ICrashHandler> handler);
  // Stops listening.
  static void Shutdown();

  // The engine log's callback. Never throws: a handler's failure is dropped.
  static void Application_logMessageReceived(std::string_view condition, std::string_view stackTrace,
                                             Engine::LogType type) noexcept;
  // At most the first 1000 characters, never cutting a character in two.
  [[nodiscard]] static std::string_view CutStack(std::string_view stackTrace);

 private:
  static inline std::shared_ptr<ICrashHandler> crashHandler_;
  static inline Connection connection_;
};

}  // namespace TW::RH::ScenicLogic::CrashHandlers
