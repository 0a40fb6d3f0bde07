/*
 * The whole exchange with the client happens while the constructor runs: it writes "init", then
 * InitCallback sets initialized_ and writes "activate". The event and revenue overrides write
 * nothing to the client.
 */
#include "ScenicLogic/Analytics/Impl/FacebookAnalyticsProvider.h"

#include "Engine/Log.h"

namespace TW::RH::ScenicLogic::Analytics::Impl {

FacebookAnalyticsProvider::FacebookAnalyticsProvider(AnalyticsSink& client, bool inEditor, Engine::Log* log)
    : BaseAnalyticsProvider(std::string(kName), inEditor, log), client_(client) {
  // When Enable() is false the constructor stops here, so nothing is written and IsInitialized()
  // stays false.
  if (!Enable()) return;
  if (log_ != nullptr) log_->Info("[Facebook analytics]: Initializing....");
  // The local client is never initialised beforehand; its start reports success at once.
  client_.Write("init", "");
  InitCallback(true);
}

void FacebookAnalyticsProvider::InitCallback(bool initialized) {
  if (!initialized) {
    if (log_ != nullptr) log_->Info("Failed to Initialize the Facebook SDK");
    return;
  }
  // Set only on the success path; a failed start logs, leaves this false and sends no "activate".
  initialized_ = true;
  client_.WritePlain("activate", "", {{"auto_log_app_events", "false"}});
}

void FacebookAnalyticsProvider::SendEventImpl(const std::string&, const AnalyticsParams&) {
  (void)IsInitialized();
}

void FacebookAnalyticsProvider::SendRevenueImpl(const std::string&, float, const std::string&,
                                                const std::string&, const std::string&) {
  (void)IsInitialized();
}

}  // namespace TW::RH::ScenicLogic::Analytics::Impl
