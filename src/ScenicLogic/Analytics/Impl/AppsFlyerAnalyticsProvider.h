// The AppsFlyer back-end: every event but "af_purchase" with its parameters as texts, paid ad
// impressions as "af_ad_revenue_IAE", and the install's attribution, announced once per install as a
// `ConversionDataEvent`. Its client is the local sink "appsflyer"; as the service's client does after its
// start, the stand-in delivers the install's conversion data (an organic install's) through the adapter
// on the next frame.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "Common/Events/EventManager.h"
#include "Engine/Object.h"
#include "Engine/Tasks/Task.h"
#include "Engine/Tasks/TaskScheduler.h"
#include "ScenicLogic/Analytics/AnalyticsSink.h"
#include "ScenicLogic/Analytics/BaseAnalyticsProvider.h"
#include "ScenicLogic/Analytics/Other/AppsFlyerConversionDataAdapter.h"

namespace TW::RH::CoreLogic::QuickSave {
class QuickSaveManager;
}
namespace TW::RH::Engine {
class World;
}

namespace TW::RH::ScenicLogic::Analytics::Impl {

struct AppsFlyerServices {
  // The client's stand-in; must outlive the back-end.
  AnalyticsSink* client = nullptr;
  std::string devKey;
  std::string packageName;
  // The client's id of this install (the per-install identifier; never a hardware one).
  std::string installId;
  // Where a delivered conversion is remembered; asked anew at each callback (none: not remembered).
  std::function<CoreLogic::QuickSave::QuickSaveManager*()> quickSave;
  std::shared_ptr<CoreLogic::Events::EventManager> bus;
  // Gets the object "AppsFlyerTrackerCallbacks" with the adapter; none makes no object.
  Engine::World* world = nullptr;
  Engine::Log* log = nullptr;
  // Whether the client's stand-in delivers the organic install's conversion data, on the next frame of
  // `scheduler` (none delivers nothing).
  bool deliverConversionData = false;
  Engine::Tasks::TaskScheduler* scheduler = nullptr;
  bool inEditor = false;
};

class AppsFlyerAnalyticsProvider final : public BaseAnalyticsProvider,
                                         public Other::IAppsFlyerConversionData {
 public:
  static constexpr std::string_view kName = "AppsFlyer analytics";
  static constexpr std::string_view kSaveKeyText = "AppsflyerConversionDataSuccessSaveKey";
  static constexpr std::string_view kCallbacksObjectName = "AppsFlyerTrackerCallbacks";
  // What the attribution service reports for an install that came from no campaign.
  static constexpr std::string_view kOrganicConversionData =
      R"({"af_status":"Organic","af_message":"organic install","is_first_launch":true})";

  explicit AppsFlyerAnalyticsProvider(AppsFlyerServices services);
  ~AppsFlyerAnalyticsProvider() override;

  void onConversionDataSuccess(const std::string& conversionData) override;
  void onConversionDataFail(const std::string& error) override;
  void onAppOpenAttribution(const std::string&) override {}
  void onAppOpenAttributionFailure(const std::string&) override {}

  // Reads the network and campaign of an attribution text: false when it parses to no entries.
  // "af_channel" sets the network, "campaign" the campaign, "af_status" the network while none is set.
  [[nodiscard]] static bool TryGetAdNetworkAndCampaignName(std::string_view conversionData,
                                                           std::string& adNetwork, std::string& campaignName);
  [[nodiscard]] int32_t ConversionDataSuccessSaveKey() const { return conversionDataSuccessSaveKey_; }
  // The callbacks' component; valid while the world keeps its object (tests).
  [[nodiscard]] Other::AppsFlyerConversionDataAdapter* Adapter() const { return adapter_; }

 protected:
  void SendEventImpl(const std::string& key, const AnalyticsParams& params) override;
  void SendAdRevenueImpl(const AdRevenue& adRevenue) override;

 private:
  void Push(const ConversionDataEvent& e) const;
  [[nodiscard]] static Engine::Tasks::Task<> DeliverConversionDataAsync(
      Engine::Tasks::TaskScheduler& scheduler, Engine::Handle<Other::AppsFlyerConversionDataAdapter> adapter);

  AppsFlyerServices services_;
  int32_t conversionDataSuccessSaveKey_ = 0;
  std::string appsFlyerId_;
  Other::AppsFlyerConversionDataAdapter* adapter_ = nullptr;
  // The adapter forwards only while this lives.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace TW::RH::ScenicLogic::Analytics::Impl
