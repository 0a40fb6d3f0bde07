// The Facebook back-end: it starts its client and reports the app's activation, and forwards nothing
// else. Its client is the local sink "facebook".
#pragma once

#include <string_view>

#include "ScenicLogic/Analytics/AnalyticsSink.h"
#include "ScenicLogic/Analytics/BaseAnalyticsProvider.h"

namespace TW::RH::ScenicLogic::Analytics::Impl {

class FacebookAnalyticsProvider final : public BaseAnalyticsProvider {
 public:
  static constexpr std::string_view kName = "FB analytics";

  // `client` and `log` (may be none) must outlive it.
  FacebookAnalyticsProvider(AnalyticsSink& client, bool inEditor, Engine::Log* log);

  [[nodiscard]] bool IsInitialized() const { return initialized_; }

 protected:
  void SendEventImpl(const std::string& key, const AnalyticsParams& params) override;
  void SendRevenueImpl(const std::string& productId, float revenue, const std::string& transactionID,
                       const std::string& currencyCode, const std::string& iapProductReceipt) override;

 private:
  void InitCallback(bool initialized);

  AnalyticsSink& client_;
  bool initialized_ = false;
};

}  // namespace TW::RH::ScenicLogic::Analytics::Impl
