// One goal on a lifetime counter with a currency reward: a rung of a permanent achievement, or a
// challenge of a dated event (then with an id and counter parameters).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Common/Json/Fields.h"
#include "CoreLogic/Currency/CurrencyType.h"
#include "CoreLogic/PlayerStatistics/GameStatistics.h"

namespace TW::RH::CoreLogic::Achievements {

struct AchievementHolder {
  std::optional<std::string> Id;
  PlayerStatistics::GameStatistics Achievement = PlayerStatistics::GameStatistics::KillMonster;
  int64_t RequiredAmount = 0;
  bool IsRewardTaken = false;
  Currency::CurrencyType RewardType = Currency::CurrencyType::Soft;
  int64_t RewardAmount = 0;
  std::optional<std::vector<std::string>> Parameter;
  bool IsTaskStarted = false;
  bool IsTaskCompleted = false;

  // A copy of the goal with both task flags cleared.
  [[nodiscard]] AchievementHolder Copy() const {
    AchievementHolder copy = *this;
    copy.IsTaskStarted = false;
    copy.IsTaskCompleted = false;
    return copy;
  }

  // Keys: CoreLogic/Achievements/AchievementsFields.cpp
  static const Json::Fields<AchievementHolder>& JsonFields();
};

}  // namespace TW::RH::CoreLogic::Achievements
