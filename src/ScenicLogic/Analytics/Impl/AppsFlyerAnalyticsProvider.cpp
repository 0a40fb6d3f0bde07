/*
 * Forwards events and ad revenue to the client sink and turns attribution callbacks into
 * `ConversionDataEvent`s on the bus. The constructor makes a game object whose adapter routes the
 * callbacks back here, writes init, customer id and activate in that order, and can schedule one
 * delivery of organic data. A saved mark under a hashed key stops a second successful
 * announcement. Failed attempts push an event with the reason and leave the mark unset, so a later
 * callback can still succeed.
 */
#include "ScenicLogic/Analytics/Impl/AppsFlyerAnalyticsProvider.h"

#include <exception>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "CoreLogic/HashHelper.h"
#include "CoreLogic/QuickSave/QuickSaveManager.h"
#include "Engine/GameObject.h"
#include "Engine/Log.h"
#include "Engine/World.h"
#include "ScenicLogic/Analytics/DeviceParameters.h"

namespace TW::RH::ScenicLogic::Analytics::Impl {

// The base takes the editor flag and the log out of `services` before the member initializer moves
// it away; after that only `services_` may be read.
AppsFlyerAnalyticsProvider::AppsFlyerAnalyticsProvider(AppsFlyerServices services)
    : BaseAnalyticsProvider(std::string(kName), services.inEditor, services.log),
      services_(std::move(services)),
      conversionDataSuccessSaveKey_(CoreLogic::HashHelper::ComputeHash(kSaveKeyText)) {
  if (!Enable()) return;
  ignoringEvents_.emplace("af_purchase");
  if (log_ != nullptr) log_->Info("[AppsFlyer analytics]: Initializing....");
  if (services_.world != nullptr) {
    Engine::GameObject& object = services_.world->CreateGameObject(std::string(kCallbacksObjectName));
    object.SetSurvivesSceneLoad();
    adapter_ = &object.AddComponent<Other::AppsFlyerConversionDataAdapter>();
    // The object belongs to the world and can outlive this provider, so the adapter gets `alive_`
    // along with the raw pointer.
    adapter_->Init(this, alive_);
  }
  AnalyticsSink& client = *services_.client;
  client.WritePlain(
      "init", "",
      {{"dev_key_set", services_.devKey.empty() ? "false" : "true"}, {"app_id", services_.packageName}});
  appsFlyerId_ = services_.installId;
  // The log gets the redacted id, while the sink below gets the full one.
  if (log_ != nullptr) log_->Info("Setting Custom User Id: " + RedactedId(appsFlyerId_));
  client.WritePlain("customer_user_id", "", {{"id", appsFlyerId_}});
  client.Write("activate", "");
  if (log_ != nullptr) log_->Info("[AppsFlyer analytics]: Initialization completed");
  // Without a world no adapter was made, so nothing is delivered even when the flag is set.
  if (services_.deliverConversionData && services_.scheduler != nullptr && adapter_ != nullptr)
    Engine::Tasks::Forget(DeliverConversionDataAsync(
        *services_.scheduler, Engine::Handle<Other::AppsFlyerConversionDataAdapter>(*adapter_)));
}

// Static and given a handle instead of `this` or a raw pointer, because the detached task resumes
// a frame later, when the provider or the adapter may be gone. The handle is resolved only after
// the wait.
Engine::Tasks::Task<> AppsFlyerAnalyticsProvider::DeliverConversionDataAsync(
    Engine::Tasks::TaskScheduler& scheduler, Engine::Handle<Other::AppsFlyerConversionDataAdapter> adapter) {
  co_await scheduler.NextFrame();
  // The adapter forwards only while this back-end lives.
  if (auto* receiver = adapter.Get()) receiver->onConversionDataSuccess(std::string(kOrganicConversionData));
}

AppsFlyerAnalyticsProvider::~AppsFlyerAnalyticsProvider() = default;

void AppsFlyerAnalyticsProvider::SendEventImpl(const std::string& key, const AnalyticsParams& params) {
  std::vector<SinkParam> list;
  list.reserve(params.size());
  for (const auto& param : params) list.push_back({param.Key, SinkValue::Plain(param.Value)});
  services_.client->Write("event", key, std::move(list));
}

void AppsFlyerAnalyticsProvider::SendAdRevenueImpl(const AdRevenue& adRevenue) {
  // Fixed notation with thirty decimals keeps tiny amounts out of exponent form: a plain "{}"
  // would print 0.000012 as 1.2e-05.
  services_.client->WritePlain("event", "af_ad_revenue_IAE",
                               {{"af_revenue", fmt::format("{:.30f}", adRevenue.Revenue)}});
}

void AppsFlyerAnalyticsProvider::Push(const ConversionDataEvent& e) const {
  if (services_.bus) services_.bus->PushEvent(e);
}

void AppsFlyerAnalyticsProvider::onConversionDataSuccess(const std::string& conversionData) {
  try {
    auto* quickSave = services_.quickSave ? services_.quickSave() : nullptr;
    // Only the presence of the key counts. With no save manager this test is skipped, and every
    // callback that yields a network is announced.
    if (quickSave != nullptr && quickSave->HasSave(conversionDataSuccessSaveKey_)) {
      Push(ConversionDataEvent(false, conversionData, "already sent"));
      return;
    }
    std::string network;
    std::string campaign;
    if (!TryGetAdNetworkAndCampaignName(conversionData, network, campaign)) {
      Push(ConversionDataEvent(false, conversionData, "TryGetAdNetworkAndCampaignName error"));
    } else if (network.empty()) {
      Push(ConversionDataEvent(false, conversionData, "hasn't ad network"));
    } else {
      Push(ConversionDataEvent(network, campaign, conversionData));
      // Marked only after the push, so a push that throws leaves the install unmarked. The stored
      // 0 carries no meaning.
      if (quickSave != nullptr) quickSave->Add(conversionDataSuccessSaveKey_, 0);
    }
  } catch (const std::exception& error) {
    if (log_ != nullptr) log_->Error(error.what());
    Push(ConversionDataEvent(false, conversionData, fmt::format("exception: {}", error.what())));
  }
}

void AppsFlyerAnalyticsProvider::onConversionDataFail(const std::string& error) {
  Push(ConversionDataEvent(false, "onConversionDataFail: " + error, "unknown"));
}

bool AppsFlyerAnalyticsProvider::TryGetAdNetworkAndCampaignName(std::string_view conversionData,
                                                                std::string& adNetwork,
                                                                std::string& campaignName) {
  adNetwork.clear();
  campaignName.clear();
  // The client reads the text as a JSON object, every value as text; anything else is no entries.
  const nlohmann::ordered_json data = nlohmann::ordered_json::parse(conversionData, nullptr, false);
  // Malformed text ends here too: with exceptions turned off the parser returns a discarded value,
  // which is not an object.
  if (!data.is_object() || data.empty()) return false;
  for (const auto& [key, value] : data.items()) {
    // `dump` would put quotes around a string, so strings are taken directly; true becomes "true"
    // and 7 becomes "7". Null becomes empty and is skipped below, as if the key were absent.
    const std::string text =
        value.is_string() ? value.get<std::string>() : (value.is_null() ? "" : value.dump());
    if (key.empty() || text.empty()) continue;
    if (key == "af_channel") {
      adNetwork = text;
    } else if (key == "campaign") {
      campaignName = text;
    } else if (key == "af_status" && adNetwork.empty()) {
      // A channel wins over the status in either order: it overwrites a status read earlier and
      // blocks one read later. The organic text has no channel, so its network is "Organic" and
      // its campaign stays empty.
      adNetwork = text;
    }
  }
  return true;
}

}  // namespace TW::RH::ScenicLogic::Analytics::Impl
