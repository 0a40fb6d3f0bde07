/*
 * Passes exceptions from the engine log to one replaceable handler. Init sets the handler and
 * connects the log callback, which filters by message type, shortens the stack text and calls the
 * handler. Handler and connection are static, so the whole process shares them.
 */
#include "ScenicLogic/CrashHandlers/CrashHandlerControllers.h"

#include "ScenicLogic/Analytics/Impl/AppmetricaAnalyticsProvider.h"

namespace TW::RH::ScenicLogic::CrashHandlers {

void AppMetricaCrashHandler::LogException(std::string_view condition, std::string_view stackTrace) {
  Analytics::Impl::AppmetricaAnalyticsProvider::ReportError(condition, stackTrace);
}

void CrashHandlerControllers::Init(Engine::Log& log) {
  // Set before connecting, so the first message already finds a handler; this also replaces one
  // given earlier to SetHandler.
  crashHandler_ = std::make_shared<AppMetricaCrashHandler>();
  connection_ = log.MessageLogged.Connect([](const Engine::LogMessage& message) {
    Application_logMessageReceived(message.text, message.stack, message.type);
  });
}

std::shared_ptr<ICrashHandler> CrashHandlerControllers::SetHandler(std::shared_ptr<ICrashHandler> handler) {
  // After the swap the parameter holds the previous handler, ready to be returned.
  std::swap(handler, crashHandler_);
  return handler;
}

void CrashHandlerControllers::Shutdown() {
  connection_ = {};
}

std::string_view CrashHandlerControllers::CutStack(std::string_view stackTrace) {
  if (stackTrace.size() <= kMaxStackLength) return stackTrace;
  // Reading stackTrace[end] is valid because the text is longer than the limit here. With a
  // two-byte character at bytes 999 and 1000, end moves back to 999 and the whole character is
  // dropped.
  size_t end = kMaxStackLength;
  // Back off continuation bytes so that the cut falls between two characters.
  while (end > 0 && (static_cast<unsigned char>(stackTrace[end]) & 0xC0) == 0x80) --end;
  return stackTrace.substr(0, end);
}

void CrashHandlerControllers::Application_logMessageReceived(std::string_view condition,
                                                             std::string_view stackTrace,
                                                             Engine::LogType type) noexcept {
  if (type != Engine::LogType::Exception) return;
  try {
    if (crashHandler_) crashHandler_->LogException(condition, CutStack(stackTrace));
  } catch (...) {
    // A failing report must never reach the code that logged.
  }
}

}  // namespace TW::RH::ScenicLogic::CrashHandlers
