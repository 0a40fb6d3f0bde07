// The definitions of the battle interface's adaptive rewarded-video offers: the two stages' cooldowns and
// the icon's display time, the simple offers' pricing, the special offers' rewards, the pools they are
// drawn from (weights in document order) and the conditions that choose a pool. Every row is checked
// when the document is read, so the pacing never meets a bad one.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "Common/Json/Fields.h"
#include "Common/OrderedMap.h"
#include "CoreLogic/AdaptiveRV/Data/AdaptiveRVData.h"
#include "CoreLogic/AdaptiveRV/Data/SimpleAdvertisingRewardSettingsData.h"
#include "CoreLogic/CommonModules/ConfigUtils.h"
#include "CoreLogic/Defaults/Data/IDefinition.h"
#include "CoreLogic/TypeNames.h"

namespace TW::RH::CoreLogic::AdaptiveRV::Data {

struct AdaptiveRVCommonData {
  // Seconds of the simple stage's wait, and of the special stage's; the no-ads lengths are carried.
  int32_t Cooldown_1 = 0;
  int32_t Cooldown_1_NoAds = 0;
  int32_t Cooldown_2 = 0;
  int32_t Cooldown_2_NoAds = 0;
  // Seconds the icon stays.
  int32_t DisplayingAdvertiseRewardSec = 0;

  // Keys: CoreLogic/AdaptiveRV/AdaptiveRVFields.cpp
  static const Json::Fields<AdaptiveRVCommonData>& JsonFields();
};

enum class ActionType : uint8_t { PlayerLevel = 0, Ignored = 1 };

// One row of a pool's conditions; `id` is the pool's id.
struct AdaptiveRVConditions {
  std::string id;
  Data::ActionType ActionType = Data::ActionType::PlayerLevel;
  // For Ignored rows: the name of the reward kind whose refused offers are counted.
  std::string CompareId;
  int32_t CompareCounter = 0;
  CommonModules::CompareType CompareType = CommonModules::CompareType::None;
  CommonModules::ComparerType AndOrOrType = CommonModules::ComparerType::And;

  // Keys: CoreLogic/AdaptiveRV/AdaptiveRVFields.cpp
  static const Json::Fields<AdaptiveRVConditions>& JsonFields();
};

struct AdaptivePVPoolData {
  std::string id;
  // Offer id to weight, in document order.
  OrderedMap<std::string, float> rvsByChance;

  // Keys: CoreLogic/AdaptiveRV/AdaptiveRVFields.cpp
  static const Json::Fields<AdaptivePVPoolData>& JsonFields();
};

struct AdaptiveRVDataRow {
  std::string id;
  Advertisement::TypeReward RewardType{};
  int64_t Amount = 0;

  // Keys: CoreLogic/AdaptiveRV/AdaptiveRVFields.cpp
  static const Json::Fields<AdaptiveRVDataRow>& JsonFields();
};

struct AdaptiveRVDataContainer : Defaults::Data::IDefinition {
  static constexpr std::string_view kFullTypeName = TypeNames::AdaptiveRVDataContainer;

  AdaptiveRVCommonData CommonData;
  Data::SimpleAdvertisingRewardSettingsData SimpleAdvertisingRewardSettingsData;
  OrderedMap<std::string, AdaptiveRVData> RvData;
  // Pool id to its rows in table order; pools in the order of their first row.
  OrderedMap<std::string, std::vector<AdaptiveRVConditions>> Conditions;
  OrderedMap<std::string, AdaptivePVPoolData> PoolData;

  // Keys: CoreLogic/AdaptiveRV/AdaptiveRVFields.cpp
  static const Json::Fields<AdaptiveRVDataContainer>& JsonFields();

  // Builds the tables and checks every row; a bad one throws JsonReadError with its message.
  void AfterJsonRead();
  // The same checks on tables built by hand: the first bad row's message, or empty.
  [[nodiscard]] std::string Validate() const;

  std::vector<AdaptiveRVDataRow> dataRows_;
  std::vector<AdaptiveRVConditions> conditionRows_;
  std::vector<AdaptivePVPoolData> poolRows_;
};

}  // namespace TW::RH::CoreLogic::AdaptiveRV::Data
