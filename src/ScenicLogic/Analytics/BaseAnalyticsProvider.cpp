/*
 * Gates the calls to an analytics back-end: public operations check the switch and, for events,
 * the key filters, then hand over to the protected virtual hook. A derived class fills the two key
 * sets and overrides the hooks it needs.
 */
#include "ScenicLogic/Analytics/BaseAnalyticsProvider.h"

#include <fmt/format.h>

#include "Engine/Log.h"

namespace TW::RH::ScenicLogic::Analytics {

BaseAnalyticsProvider::BaseAnalyticsProvider(std::string providerName, bool inEditor, Engine::Log* log)
    : log_(log), enable_(!inEditor), providerName_(std::move(providerName)) {}

void BaseAnalyticsProvider::OnConversionDataSuccess(const ConversionDataEvent& e) {
  if (enable_) OnConversionDataSuccessImpl(e);
}

void BaseAnalyticsProvider::SendEvent(const std::string& key, const AnalyticsParams& params) {
  if (!enable_) return;
  // An empty needed set lets every key through. The ignoring set is checked as well, so a key in
  // both sets is dropped.
  if (!neededEvents_.empty() && !neededEvents_.contains(key)) return;
  if (ignoringEvents_.contains(key)) return;
  // Logged after the filters, so the debug line names only events that reach the hook.
  Log(key, params);
  SendEventImpl(key, params);
}

void BaseAnalyticsProvider::SendRevenue(const std::string& productId, float revenue,
                                        const std::string& transactionID, const std::string& currencyCode,
                                        const std::string& iapProductReceipt) {
  if (!enable_) return;
  LogRevenue(productId, revenue);
  SendRevenueImpl(productId, revenue, transactionID, currencyCode, iapProductReceipt);
}

void BaseAnalyticsProvider::SendAdRevenue(const AdRevenue& adRevenue) {
  if (enable_) SendAdRevenueImpl(adRevenue);
}

// Empty defaults let a back-end override just the calls it supports; the rest do nothing.
void BaseAnalyticsProvider::SendEventImpl(const std::string&, const AnalyticsParams&) {}
void BaseAnalyticsProvider::SendRevenueImpl(const std::string&, float, const std::string&, const std::string&,
                                            const std::string&) {}
void BaseAnalyticsProvider::SendAdRevenueImpl(const AdRevenue&) {}
void BaseAnalyticsProvider::OnConversionDataSuccessImpl(const ConversionDataEvent&) {}

void BaseAnalyticsProvider::Log(const std::string& key, const AnalyticsParams& params) const {
  // Checked before the list is built, so disabled logging costs no formatting.
  if (!logEvents_ || log_ == nullptr) return;
  std::string list;
  for (const auto& param : params) {
    if (!list.empty()) list += ",";
    // Parameters a=1 and b=2 become 'a:1','b:2' between the brackets.
    list += fmt::format("'{}:{}'", param.Key, param.Value);
  }
  log_->Info(fmt::format("[{}]: Reporting '{}' [{}]", providerName_, key, list));
}

// Takes just the product and the amount; the transaction and receipt stay out of the log.
void BaseAnalyticsProvider::LogRevenue(const std::string& productId, float revenue) const {
  if (!logEvents_ || log_ == nullptr) return;
  log_->Info(
      fmt::format("[{}]: Reporting Revenue '{}' {}", providerName_, productId, FormatGeneral(revenue)));
}

}  // namespace TW::RH::ScenicLogic::Analytics
