// The records that travel through the analytics fan-out: one event parameter, one paid ad impression,
// and the interface of everything that receives analytics.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "ScenicLogic/ApplicationEvents.h"

namespace TW::RH::ScenicLogic::Analytics {

// Numbers as the services expect them: the shortest text that reads back to the same value, in
// exponent form ("1.2345679E+08", "1E-05") from 10^7 (float) or 10^15 (double) up and below 10^-4.
[[nodiscard]] std::string FormatGeneral(float value);
[[nodiscard]] std::string FormatGeneral(double value);
// The analytics events' "real" and "double" forms: at most 7 (15) significant digits, trailing zeros
// dropped, the exponent form from 10^7 (10^15) up and below 10^-4 ("1.234568E+08" for 123,456,789).
[[nodiscard]] std::string FormatReal(float value);
[[nodiscard]] std::string FormatDouble(double value);

// One event parameter, its value already written as text.
struct AnalyticsParam {
  std::string Key;
  std::string Value;
  // A back-end that types values (DevToDev) sends this one as text without reading it as a number.
  bool LeaveAsString = false;

  AnalyticsParam() = default;
  AnalyticsParam(std::string key, std::string value, bool leaveAsString = false)
      : Key(std::move(key)), Value(std::move(value)), LeaveAsString(leaveAsString) {}
  AnalyticsParam(std::string key, const char* value, bool leaveAsString = false)
      : AnalyticsParam(std::move(key), std::string(value), leaveAsString) {}
  AnalyticsParam(std::string key, float value, bool leaveAsString = false)
      : AnalyticsParam(std::move(key), FormatGeneral(value), leaveAsString) {}
  AnalyticsParam(std::string key, double value, bool leaveAsString = false)
      : AnalyticsParam(std::move(key), FormatGeneral(value), leaveAsString) {}
  AnalyticsParam(std::string key, bool value, bool leaveAsString = false)
      : AnalyticsParam(std::move(key), std::string(value ? "1" : "0"), leaveAsString) {}
  AnalyticsParam(std::string key, int32_t value, bool leaveAsString = false)
      : AnalyticsParam(std::move(key), std::to_string(value), leaveAsString) {}

  bool operator==(const AnalyticsParam&) const = default;
};

using AnalyticsParams = std::vector<AnalyticsParam>;

// One paid ad impression.
struct AdRevenue {
  double Revenue = 0.0;
  std::string Currency{};
  std::string AdPlatform{};
  std::string NetworkName{};
  std::string AdUnitIdentifier{};
  std::string AdFormat{};
  std::string Placement{};
  std::string CreativeIdentifier{};
  std::string NetworkPlacement{};
  std::string RevenuePrecision{};
};

// Everything that receives analytics: the fan-out and each back-end.
class IAnalyticsProvider {
 public:
  virtual ~IAnalyticsProvider() = default;
  // The install's attribution result.
  virtual void OnConversionDataSuccess(const ConversionDataEvent& e) = 0;
  // `params` are only read during the call: the caller reuses the list afterwards.
  virtual void SendEvent(const std::string& key, const AnalyticsParams& params) = 0;
  virtual void SendRevenue(const std::string& productId, float revenue, const std::string& transactionID,
                           const std::string& currencyCode, const std::string& iapProductReceipt) = 0;
  virtual void SendAdRevenue(const AdRevenue& adRevenue) = 0;
  // The name its log lines carry.
  [[nodiscard]] virtual std::string_view Name() const = 0;
};

}  // namespace TW::RH::ScenicLogic::Analytics
