// What the daily quests ask of the starting login rewards: whether their window can be shown.
#pragma once

namespace TW::RH::CoreLogic::DailyRewards {

class IDailyRewardsStartManager {
 public:
  virtual ~IDailyRewardsStartManager() = default;
  [[nodiscard]] virtual bool IsWindowAvailable() const = 0;
};

}  // namespace TW::RH::CoreLogic::DailyRewards
