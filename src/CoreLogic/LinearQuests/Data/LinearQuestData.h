// One goal of the linear quest line: how far a lifetime counter must advance, and the currency it pays.
#pragma once

#include <cstdint>
#include <string>

#include "Common/EnumNames.h"
#include "Common/Json/JsonFields.h"
#include "CoreLogic/Currency/CurrencyType.h"
#include "CoreLogic/PlayerStatistics/GameStatistics.h"

namespace TW::RH::CoreLogic::LinearQuests::Data {

struct LinearQuestData {
  PlayerStatistics::GameStatistics GameStatistic = PlayerStatistics::GameStatistics::KillMonster;
  // Empty: the total of the kind.
  std::string Parameter;
  int64_t Requirement = 0;
  std::string DescriptionKey;
  std::string IconKey;
  Currency::CurrencyType CurrencyType = Currency::CurrencyType::Soft;
  int64_t CurrencyReward = 0;
  // Progress is the counter's lifetime value, not its increase since the goal became current.
  bool IsPermanent = false;
  bool IsShowingProgress = false;

  static const auto& JsonFields() {
    using namespace TW::RH::Common::Json;
    using D = LinearQuestData;
    static const auto fields = MakeFields<D>(
        Field("GameStatistic", &D::GameStatistic), Field("Parameter", &D::Parameter),
        Field("Requirement", &D::Requirement), Field("DescriptionKey", &D::DescriptionKey),
        Field("IconKey", &D::IconKey),
        Field("CurrencyType", &D::CurrencyType,
              EnumByNumber<Currency::CurrencyType>()),
        Field("CurrencyReward", &D::CurrencyReward), Field("IsPermanent", &D::IsPermanent),
        Field("IsShowingProgress", &D::IsShowingProgress));
    return fields;
  }
};

}  // namespace TW::RH::CoreLogic::LinearQuests::Data
