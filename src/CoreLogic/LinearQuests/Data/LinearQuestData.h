// One goal of the linear quest line: how far a lifetime counter must advance, and the currency it pays.
#pragma once

#include <cstdint>
#include <string>

#include "Common/EnumNames.h"
#include "Common/Json/Fields.h"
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

  // Keys: CoreLogic/LinearQuests/LinearQuestsFields.cpp
  static const Json::Fields<LinearQuestData>& JsonFields();
};

}  // namespace TW::RH::CoreLogic::LinearQuests::Data
