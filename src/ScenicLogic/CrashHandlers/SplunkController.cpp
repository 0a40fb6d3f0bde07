/*
 * Turns the session start and each exception into events on an analytics sink, and does nothing
 * when that sink is null.
 */
#include "ScenicLogic/CrashHandlers/SplunkController.h"

namespace TW::RH::ScenicLogic::CrashHandlers {

SplunkController::SplunkController(const std::string& apiKey, Analytics::AnalyticsSink* client)
    : client_(client) {
  if (client_ == nullptr) return;
  // The event records "true" or "false" for whether a key was given, not the key's text.
  client_->WritePlain("init_and_start_session", "", {{"api_key_set", apiKey.empty() ? "false" : "true"}});
  client_->Write("flush", "");
}

void SplunkController::LogException(std::string_view message, std::string_view cause) {
  if (client_ == nullptr) return;
  client_->WritePlain("log_exception", "",
                      {{"message", std::string(message)}, {"cause", std::string(cause)}});
}

}  // namespace TW::RH::ScenicLogic::CrashHandlers
