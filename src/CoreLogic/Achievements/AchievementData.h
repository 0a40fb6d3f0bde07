// A permanent achievement as the common definitions give it: a counter kind, the currency of its reward
// and its rungs (requirement -> reward) in the order written.
#pragma once

#include <cstdint>
#include <string>

#include "Common/Json/JsonFields.h"
#include "Common/OrderedMap.h"
#include "CoreLogic/Currency/CurrencyType.h"
#include "CoreLogic/PlayerStatistics/GameStatistics.h"

namespace TW::RH::CoreLogic::Achievements {

struct AchievementData {
  PlayerStatistics::GameStatistics GameStatistics = PlayerStatistics::GameStatistics::KillMonster;
  Currency::CurrencyType CurrencyType = Currency::CurrencyType::Soft;
  // Requirement (as written, a decimal key) -> reward.
  TW::RH::Common::OrderedMap<std::string, int64_t> CurrencyByRequirement;
  std::string LocalizationKey;

  static const auto& JsonFields() {
    using namespace TW::RH::Common::Json;
    using D = AchievementData;
    static const auto fields = MakeFields<D>(
        Field("GameStatistics", &D::GameStatistics),
        Field("CurrencyType", &D::CurrencyType, EnumByNumber<Currency::CurrencyType>()),
        Field("CurrencyByRequirement", &D::CurrencyByRequirement), Field("LocalizationKey", &D::LocalizationKey));
    return fields;
  }
};

}  // namespace TW::RH::CoreLogic::Achievements
