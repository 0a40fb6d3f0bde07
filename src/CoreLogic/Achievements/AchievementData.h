// A permanent achievement as the common definitions give it: a counter kind, the currency of its reward
// and its rungs (requirement -> reward) in the order written.
#pragma once

#include <cstdint>
#include <string>

#include "Common/Json/Fields.h"
#include "Common/OrderedMap.h"
#include "CoreLogic/Currency/CurrencyType.h"
#include "CoreLogic/PlayerStatistics/GameStatistics.h"

namespace TW::RH::CoreLogic::Achievements {

struct AchievementData {
  PlayerStatistics::GameStatistics GameStatistics = PlayerStatistics::GameStatistics::KillMonster;
  Currency::CurrencyType CurrencyType = Currency::CurrencyType::Soft;
  // Requirement (as written, a decimal key) -> reward.
  OrderedMap<std::string, int64_t> CurrencyByRequirement;
  std::string LocalizationKey;

  // Keys: CoreLogic/Achievements/AchievementsFields.cpp
  static const Json::Fields<AchievementData>& JsonFields();
};

}  // namespace TW::RH::CoreLogic::Achievements
