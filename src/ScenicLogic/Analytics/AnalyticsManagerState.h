// The saved record of the analytics manager: sessions and purchases counted, the watched advertisements
// per placement, and the once-per-install flags.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "Common/EnumNames.h"
#include "Common/Json/Fields.h"
#include "CoreLogic/Advertisement/TypeReward.h"
#include "CoreLogic/StateLoading/JsonState.h"

namespace TW::RH::ScenicLogic::Analytics {

enum class AnalyticsEventFilter : int32_t { NotInitialized = 0, Ignore = 1, Send = 2 };

// One placement's count of watched advertisements since the last new day.
struct AnalyticsAdData {
  AnalyticsAdData() = default;
  AnalyticsAdData(std::string id, CoreLogic::Advertisement::TypeReward type, int32_t number)
      : _id(std::move(id)), _typeReward(type), NumberAds(number) {}

  [[nodiscard]] const std::string& ID() const { return _id; }
  [[nodiscard]] CoreLogic::Advertisement::TypeReward TypeReward() const { return _typeReward; }

  std::string _id;
  CoreLogic::Advertisement::TypeReward _typeReward = CoreLogic::Advertisement::TypeReward::Soft;
  int32_t NumberAds = 0;

  bool operator==(const AnalyticsAdData&) const = default;

  // Keys: ScenicLogic/Analytics/AnalyticsFields.cpp
  static const Json::Fields<AnalyticsAdData>& JsonFields();
};

struct AnalyticsManagerState : CoreLogic::StateLoading::JsonState<AnalyticsManagerState> {
  static constexpr std::string_view kFullTypeName = "TW.RH.ScenicLogic.Analytics.AnalyticsManagerState";

  bool FirstPlayTap = false;
  bool FirstPurchaseSuccess = false;
  // The install's attribution result has reached the back-ends.
  bool HasSendConversionData = false;
  bool FirstPurchaseTap = false;
  // Drawn once per install; kept, nothing reads it.
  AnalyticsEventFilter MonsterKilledEvent = AnalyticsEventFilter::NotInitialized;
  int32_t PaymentNumber = 0;
  int32_t SessionNumber = 0;
  // Game time in seconds since the app started, taken at each save.
  float SessionTime = 0.0f;
  std::vector<AnalyticsAdData> WatchedAds;
  bool LifeTime500_Sended = false;

  // Keys: ScenicLogic/Analytics/AnalyticsFields.cpp
  static const Json::Fields<AnalyticsManagerState>& JsonFields();
};

}  // namespace TW::RH::ScenicLogic::Analytics
