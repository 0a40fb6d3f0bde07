// One goal on a lifetime counter with a currency reward: a rung of a permanent achievement, or a
// challenge of a dated event (then with an id and counter parameters).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Common/Json/JsonFields.h"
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

  static const auto& JsonFields() {
    using namespace TW::RH::Common::Json;
    using H = AchievementHolder;
    static const auto fields = MakeFields<H>(
        Field("Id", &H::Id), Field("Achievement", &H::Achievement), Field("RequiredAmount", &H::RequiredAmount),
        Field("IsRewardTaken", &H::IsRewardTaken),
        Field("RewardType", &H::RewardType, EnumByNumber<Currency::CurrencyType>()),
        Field("RewardAmount", &H::RewardAmount), Field("Parameter", &H::Parameter),
        Field("IsTaskStarted", &H::IsTaskStarted), Field("IsTaskCompleted", &H::IsTaskCompleted));
    return fields;
  }
};

}  // namespace TW::RH::CoreLogic::Achievements
