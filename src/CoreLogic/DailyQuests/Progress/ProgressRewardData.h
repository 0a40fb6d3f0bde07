// A reward of the daily reward bar as the definitions give it: its threshold, its priority among the
// variants of that threshold, what it pays and the account levels it is for.
#pragma once

#include <cstdint>

#include "Common/Json/Fields.h"
#include "CoreLogic/Common/Data/Entity.h"
#include "CoreLogic/Rewards/RewardItems.h"

namespace TW::RH::CoreLogic::DailyQuests::Progress {

struct ProgressRewardData : Common::Data::Entity {
  int32_t Experience = 0;
  int32_t _rewardLevel = 0;
  Rewards::RewardTable Reward;
  int32_t LevelMin = -1;
  int32_t LevelMax = -1;

  [[nodiscard]] bool IsValidLevelForReward(int32_t level) const {
    return (LevelMin < 0 || level >= LevelMin) && (LevelMax < 0 || level <= LevelMax);
  }
  [[nodiscard]] static bool SortByLevel(const ProgressRewardData& a, const ProgressRewardData& b) {
    return a._rewardLevel < b._rewardLevel;
  }
  [[nodiscard]] static bool SortByLevelDescending(const ProgressRewardData& a, const ProgressRewardData& b) {
    return a._rewardLevel > b._rewardLevel;
  }

  // Keys: CoreLogic/DailyQuests/DailyQuestsFields.cpp
  static const Json::Fields<ProgressRewardData>& JsonFields();
};

}  // namespace TW::RH::CoreLogic::DailyQuests::Progress
