// The saved permanent achievements: one goal per achievement, at its current rung.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "Common/Json/Fields.h"
#include "CoreLogic/Achievements/AchievementHolder.h"
#include "CoreLogic/StateLoading/JsonState.h"

namespace TW::RH::CoreLogic::Achievements {

struct AchievementManagerState : StateLoading::JsonState<AchievementManagerState> {
  static constexpr std::string_view kFullTypeName = "CoreLogic.Achievements.AchievementManagerState";

  std::vector<std::shared_ptr<AchievementHolder>> CurrentAchievementProgress;

  // Keys: CoreLogic/Achievements/AchievementsFields.cpp
  static const Json::Fields<AchievementManagerState>& JsonFields();
};

}  // namespace TW::RH::CoreLogic::Achievements
