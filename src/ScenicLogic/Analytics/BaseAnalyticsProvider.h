// The base of every analytics back-end: the on/off switch and the key filters, applied before the
// back-end's own `...Impl` operation sees a call.
//
//   SendEvent         dropped when disabled, when NeededEvents is not empty and lacks the key, or when
//                     IgnoringEvents holds it; else SendEventImpl
//   SendRevenue       SendRevenueImpl when enabled (no key filter)
//   SendAdRevenue     SendAdRevenueImpl when enabled
//   OnConversion...   OnConversionDataSuccessImpl when enabled
#pragma once

#include <string>
#include <string_view>
#include <unordered_set>

#include "ScenicLogic/Analytics/AnalyticsParam.h"

namespace TW::RH::Engine {
class Log;
}

namespace TW::RH::ScenicLogic::Analytics {

class BaseAnalyticsProvider : public IAnalyticsProvider {
 public:
  void OnConversionDataSuccess(const ConversionDataEvent& e) override;
  void SendEvent(const std::string& key, const AnalyticsParams& params) override;
  void SendRevenue(const std::string& productId, float revenue, const std::string& transactionID,
                   const std::string& currencyCode, const std::string& iapProductReceipt) override;
  void SendAdRevenue(const AdRevenue& adRevenue) override;
  [[nodiscard]] std::string_view Name() const override { return providerName_; }

  // False when the game runs with its editor flag: then nothing leaves the back-end.
  [[nodiscard]] bool Enable() const { return enable_; }
  [[nodiscard]] const std::unordered_set<std::string>& IgnoringEvents() const { return ignoringEvents_; }
  [[nodiscard]] const std::unordered_set<std::string>& NeededEvents() const { return neededEvents_; }

 protected:
  // `log` (may be none) gets the debug lines and must outlive the back-end.
  BaseAnalyticsProvider(std::string providerName, bool inEditor, Engine::Log* log);

  virtual void SendEventImpl(const std::string& key, const AnalyticsParams& params);
  virtual void SendRevenueImpl(const std::string& productId, float revenue, const std::string& transactionID,
                               const std::string& currencyCode, const std::string& iapProductReceipt);
  virtual void SendAdRevenueImpl(const AdRevenue& adRevenue);
  virtual void OnConversionDataSuccessImpl(const ConversionDataEvent& e);

  // The debug lines, written only while logging of events is on (it is off in every back-end).
  void Log(const std::string& key, const AnalyticsParams& params) const;
  void LogRevenue(const std::string& productId, float revenue) const;

  std::unordered_set<std::string> ignoringEvents_;
  std::unordered_set<std::string> neededEvents_;
  Engine::Log* log_ = nullptr;

 private:
  bool enable_ = true;
  std::string providerName_;
  bool logEvents_ = false;
};

}  // namespace TW::RH::ScenicLogic::Analytics
