// The crash handler of the Splunk MINT crash-reporting service. Its client on this platform is the local
// sink "splunk": the constructor starts the client's session with the API key and flushes it, and each
// exception goes to the client as an exception carrying the message, whose cause carries the cause text.
// Without a client it does nothing. The crash forwarding never chooses it (the AppMetrica handler
// reports on this platform), so nothing in the game creates it.
#pragma once

#include <string>
#include <string_view>

#include "ScenicLogic/Analytics/AnalyticsSink.h"
#include "ScenicLogic/CrashHandlers/CrashHandlerControllers.h"

namespace TW::RH::ScenicLogic::CrashHandlers {

class SplunkController final : public ICrashHandler {
 public:
  // `client` may be none; it must outlive the handler. The key is handed to the client, never written.
  SplunkController(const std::string& apiKey, Analytics::AnalyticsSink* client);

  void LogException(std::string_view message, std::string_view cause) override;

 private:
  Analytics::AnalyticsSink* client_;
};

}  // namespace TW::RH::ScenicLogic::CrashHandlers
