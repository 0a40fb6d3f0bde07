/*
 * Turns analytics calls into writes to one sink, with event and purchase values passed as plain
 * texts. An enabled provider announces activation, opens a session, subscribes to pause events and
 * publishes itself in the static `instance_`; a disabled one does none of this. `ReportError` is
 * static and reaches the sink through that pointer, so errors raised before construction or after
 * destruction are dropped. The destructor withdraws the pointer and the subscription.
 */
#include "ScenicLogic/Analytics/Impl/AppmetricaAnalyticsProvider.h"

#include <exception>

#include <fmt/format.h>

#include "Engine/Log.h"
#include "ScenicLogic/Analytics/IapReceiptExtensions.h"

namespace TW::RH::ScenicLogic::Analytics::Impl {

// Works byte by byte, so a character of several UTF-8 bytes gives several escapes: "a b" becomes
// "a%20b" and "é" becomes "%C3%A9".
std::string EscapeDataString(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (const char c : text) {
    // Without this cast a byte such as 0xC3 could be a negative char and would widen to FFFFFFC3
    // in the format below.
    const auto byte = static_cast<unsigned char>(c);
    const bool plain = (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') ||
                       (byte >= '0' && byte <= '9') || c == '-' || c == '_' || c == '.' || c == '~';
    if (plain) {
      out += c;
    } else {
      out += fmt::format("%{:02X}", static_cast<unsigned>(byte));
    }
  }
  return out;
}

AppmetricaAnalyticsProvider::AppmetricaAnalyticsProvider(AnalyticsSink& metrica,
                                                         TW::RH::Settings::AppmetricaSettings settings,
                                                         bool inEditor, Engine::Log* log,
                                                         std::shared_ptr<CoreLogic::Events::EventManager> bus)
    : BaseAnalyticsProvider(std::string(kName), inEditor, log),
      metrica_(metrica),
      settings_(std::move(settings)),
      bus_(std::move(bus)) {
  if (!Enable()) return;
  if (log_ != nullptr) log_->Info("[Appmetrica analytics]: Initializing....");
  // The key itself stays out of the file: only whether one is set.
  metrica_.WritePlain("activate", "",
                      {{"api_key_set", settings_.apiKey.empty() ? "false" : "true"},
                       {"session_timeout", std::to_string(kSessionTimeoutSeconds)},
                       {"location_tracking", "false"},
                       {"statistics_sending", "true"}});
  // Opens the session directly; from here on `OnPause` writes each pause and resume.
  metrica_.Write("session_resume", "");
  if (bus_) bus_->SubscribeTo<&AppmetricaAnalyticsProvider::OnPause>(this);
  // The enabled provider built last wins. The destructor clears the pointer only if it still names
  // the dying object, so destroying an older provider does not cut off a newer one.
  instance_ = this;
}

AppmetricaAnalyticsProvider::~AppmetricaAnalyticsProvider() {
  // The crash forwarder must not reach a back-end that is gone.
  if (instance_ == this) instance_ = nullptr;
  if (bus_) bus_->UnSubscribeFrom<&AppmetricaAnalyticsProvider::OnPause>(this);
}

void AppmetricaAnalyticsProvider::ReportError(std::string_view condition, std::string_view stackTrace) {
  // Enabled state is asked at each report, not remembered from construction.
  if (instance_ == nullptr || !instance_->Enable()) return;
  instance_->metrica_.WritePlain("error", "", {{"message", condition}, {"stack", stackTrace}});
}

void AppmetricaAnalyticsProvider::OnPause(const CoreLogic::GameCorePauseEvent& e) {
  metrica_.Write(e.IsPause ? "session_pause" : "session_resume", "");
}

void AppmetricaAnalyticsProvider::SendEventImpl(const std::string& key, const AnalyticsParams& params) {
  // The level is tested first so that the text is not formatted when it would not be logged.
  if (log_ != nullptr && log_->IsAllowed(Engine::LogType::Log))
    log_->Info(fmt::format("[Appmetrica analytics]: SendEventImpl {}", key));
  if (!Enable()) return;
  std::vector<SinkParam> list;
  list.reserve(params.size());
  for (const auto& param : params) list.push_back({param.Key, SinkValue::Plain(param.Value)});
  metrica_.Write("event", key, std::move(list));
}

void AppmetricaAnalyticsProvider::SendRevenueImpl(const std::string& productId, float revenue,
                                                  const std::string& transactionID,
                                                  const std::string& currencyCode,
                                                  const std::string& iapProductReceipt) {
  std::vector<SinkParam> list{{"price", SinkValue::Plain(FormatGeneral(revenue))},
                              {"currency", SinkValue::Plain(currencyCode)},
                              {"product_id", SinkValue::Plain(productId)}};
  // Both texts are read before anything is appended, so the list gets all three receipt fields or
  // none. If the signature is missing, for example, the data is not added either, the error is
  // logged, and the purchase is still written with price, currency and product.
  try {
    std::string data = IapReceiptExtensions::GetPurchaseData(iapProductReceipt);
    std::string signature = IapReceiptExtensions::GetPurchaseSignature(iapProductReceipt);
    list.push_back({"receipt_data", SinkValue::Plain(std::move(data))});
    list.push_back({"receipt_signature", SinkValue::Plain(std::move(signature))});
    list.push_back({"receipt_transaction_id", SinkValue::Plain(transactionID)});
  } catch (const std::exception& error) {
    if (log_ != nullptr)
      log_->Error(fmt::format("[Appmetrica analytics]: the receipt cannot be read: {}", error.what()));
  }
  metrica_.Write("revenue", productId, std::move(list));
}

void AppmetricaAnalyticsProvider::SendAdRevenueImpl(const AdRevenue& adRevenue) {
  metrica_.WritePlain("ad_revenue", "",
                      {{"amount", FormatGeneral(adRevenue.Revenue)},
                       {"currency", adRevenue.Currency},
                       {"ad_network", adRevenue.NetworkName},
                       {"ad_unit_id", adRevenue.AdUnitIdentifier},
                       {"precision", adRevenue.RevenuePrecision}});
}

void AppmetricaAnalyticsProvider::OnConversionDataSuccessImpl(const ConversionDataEvent& e) {
  const auto& deeplinks = settings_.appmetricaDeeplinks;
  // An excluded network gets neither the referral nor the profile.
  if (deeplinks.IsExcludedDeeplink(e.ADNetwork)) return;
  // The suffix starts with "&", so the configured deeplink has to carry its query already. Only
  // the campaign name is escaped: "A&B" becomes "A%26B" and cannot start a parameter of its own.
  const std::string url =
      deeplinks.GetDeeplink(e.ADNetwork) + "&campaign_name=" + EscapeDataString(e.CampaignName);
  metrica_.WritePlain("referral", "", {{"url", url}});
  metrica_.WritePlain("profile", "",
                      {{"Marketing network", e.ADNetwork}, {"Marketing campaing", e.CampaignName}});
}

}  // namespace TW::RH::ScenicLogic::Analytics::Impl
