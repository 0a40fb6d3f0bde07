// The Firebase back-end: every event but seven with its parameters as texts, and paid ad impressions
// as "mediation_purchase". Its client is the local sink "firebase".
#pragma once

#include <array>
#include <string_view>

#include "ScenicLogic/Analytics/AnalyticsSink.h"
#include "ScenicLogic/Analytics/BaseAnalyticsProvider.h"

namespace TW::RH::ScenicLogic::Analytics::Impl {

class FirebaseAnalyticsProvider final : public BaseAnalyticsProvider {
 public:
  static constexpr std::string_view kName = "Firebase analytics";
  static constexpr std::array<std::string_view, 7> kIgnoredEvents = {
      "am_session_loading_time",         "am_payment_failed", "am_hero_level_up",
      "am_gameplay_level_completed",     "am_gameplay_death", "am_open_window",
      "am_offer_pack_window_interaction"};

  // `client` and `log` (may be none) must outlive it.
  FirebaseAnalyticsProvider(AnalyticsSink& client, bool inEditor, Engine::Log* log);

 protected:
  void SendEventImpl(const std::string& key, const AnalyticsParams& params) override;
  void SendRevenueImpl(const std::string& productId, float revenue, const std::string& transactionID,
                       const std::string& currencyCode, const std::string& iapProductReceipt) override;
  void SendAdRevenueImpl(const AdRevenue& adRevenue) override;

 private:
  AnalyticsSink& client_;
};

}  // namespace TW::RH::ScenicLogic::Analytics::Impl
