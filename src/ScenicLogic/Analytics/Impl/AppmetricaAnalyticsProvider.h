// The AppMetrica back-end: every event with its parameters as texts, purchases with their receipt,
// paid ad impressions, the attribution's referral and profile, and the crash forwarder's errors. Its
// client is the local sink "appmetrica".
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "Common/Events/EventManager.h"
#include "Common/Events/Receiver.h"
#include "CoreLogic/ApplicationEvents.h"
#include "CoreLogic/Settings/PlatformSetting.h"
#include "ScenicLogic/Analytics/AnalyticsSink.h"
#include "ScenicLogic/Analytics/BaseAnalyticsProvider.h"

namespace TW::RH::ScenicLogic::Analytics::Impl {

class AppmetricaAnalyticsProvider final : public BaseAnalyticsProvider, public CoreLogic::Events::Receiver {
 public:
  static constexpr std::string_view kName = "Appmetrica analytics";
  static constexpr int32_t kSessionTimeoutSeconds = 120;

  // Activates the client and starts its session, unless disabled. `metrica`, `log` and `bus` (may be
  // none) must outlive it.
  AppmetricaAnalyticsProvider(AnalyticsSink& metrica, TW::RH::Settings::AppmetricaSettings settings,
                              bool inEditor, Engine::Log* log,
                              std::shared_ptr<CoreLogic::Events::EventManager> bus);
  ~AppmetricaAnalyticsProvider() override;

  // Reports an error to the live, enabled back-end; dropped while there is none.
  static void ReportError(std::string_view condition, std::string_view stackTrace);
  [[nodiscard]] static AppmetricaAnalyticsProvider* LiveInstance() { return instance_; }

  void OnPause(const CoreLogic::GameCorePauseEvent& e);
  [[nodiscard]] const TW::RH::Settings::AppmetricaSettings& AppmetricaSettings() const { return settings_; }

 protected:
  void SendEventImpl(const std::string& key, const AnalyticsParams& params) override;
  void SendRevenueImpl(const std::string& productId, float revenue, const std::string& transactionID,
                       const std::string& currencyCode, const std::string& iapProductReceipt) override;
  void SendAdRevenueImpl(const AdRevenue& adRevenue) override;
  void OnConversionDataSuccessImpl(const ConversionDataEvent& e) override;

 private:
  static inline AppmetricaAnalyticsProvider* instance_ = nullptr;
  AnalyticsSink& metrica_;
  TW::RH::Settings::AppmetricaSettings settings_;
  std::shared_ptr<CoreLogic::Events::EventManager> bus_;
};

// The text with everything but letters, digits and "-_.~" written as %XX (UTF-8 bytes).
[[nodiscard]] std::string EscapeDataString(std::string_view text);

}  // namespace TW::RH::ScenicLogic::Analytics::Impl
