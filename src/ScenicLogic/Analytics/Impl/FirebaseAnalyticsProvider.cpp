/*
 * Starts the client in the constructor, then turns each event or ad impression that reaches it
 * into one "event" record. Event parameters are rebuilt as a list of plain values in their given
 * order, while an impression gets a fixed set of fields.
 */
#include "ScenicLogic/Analytics/Impl/FirebaseAnalyticsProvider.h"

#include "Engine/Log.h"

namespace TW::RH::ScenicLogic::Analytics::Impl {

FirebaseAnalyticsProvider::FirebaseAnalyticsProvider(AnalyticsSink& client, bool inEditor, Engine::Log* log)
    : BaseAnalyticsProvider(std::string(kName), inEditor, log), client_(client) {
  // Filled before the Enable() check, so the inherited set holds these keys even when the client
  // is not started. SendEventImpl does not consult the set itself.
  for (const auto key : kIgnoredEvents) ignoringEvents_.emplace(key);
  if (!Enable()) return;
  if (log_ != nullptr) log_->Info("[Firebase analytics]: Initializing....");
  client_.WritePlain("init", "", {{"analytics_collection", "true"}});
  client_.Write("event", "login");
}

void FirebaseAnalyticsProvider::SendEventImpl(const std::string& key, const AnalyticsParams& params) {
  if (!Enable()) return;
  std::vector<SinkParam> list;
  list.reserve(params.size());
  for (const auto& param : params) list.push_back({param.Key, SinkValue::Plain(param.Value)});
  client_.Write("event", key, std::move(list));
}

// Purchases write no record here; of the revenue calls only ad impressions do.
void FirebaseAnalyticsProvider::SendRevenueImpl(const std::string&, float, const std::string&,
                                                const std::string&, const std::string&) {}

void FirebaseAnalyticsProvider::SendAdRevenueImpl(const AdRevenue& adRevenue) {
  // The revenue goes as a double so that it stays a number; the other fields are plain values.
  client_.Write("event", "mediation_purchase",
                {{"ad_platform", SinkValue::Plain(adRevenue.AdPlatform)},
                 {"ad_source", SinkValue::Plain(adRevenue.NetworkName)},
                 {"ad_unit_name", SinkValue::Plain(adRevenue.AdUnitIdentifier)},
                 {"ad_format", SinkValue::Plain(adRevenue.AdFormat)},
                 {"value", SinkValue::Double(adRevenue.Revenue)},
                 {"currency", SinkValue::Plain(adRevenue.Currency)}});
}

}  // namespace TW::RH::ScenicLogic::Analytics::Impl
