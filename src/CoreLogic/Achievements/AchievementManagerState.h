// The saved permanent achievements: one goal per achievement, at its current rung.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "CoreLogic/Achievements/AchievementHolder.h"
#include "CoreLogic/StateLoading/JsonState.h"

namespace TW::RH::CoreLogic::Achievements {

struct AchievementManagerState : StateLoading::JsonState<AchievementManagerState> {
  static constexpr std::string_view kFullTypeName = "CoreLogic.Achievements.AchievementManagerState";

  std::vector<std::shared_ptr<AchievementHolder>> CurrentAchievementProgress;

  static const auto& JsonFields() {
    using namespace TW::RH::Common::Json;
    using S = AchievementManagerState;
    static const auto fields = MakeFields<S>(Field("CurrentAchievementProgress", &S::CurrentAchievementProgress));
    return fields;
  }
};

}  // namespace TW::RH::CoreLogic::Achievements
