// The sums of the bought stat upgrades the battle characters read. The stat-upgrade manager implements it.
#pragma once

#include "CoreLogic/BattleLogic/UpgradeStats/UpgradeType.h"

namespace TW::RH::CoreLogic::BattleLogic::UpgradeStats {

class IUpgradeStatsManager {
 public:
  virtual ~IUpgradeStatsManager() = default;
  // The sum of the values of the bought levels of `type`; 0 when none is bought.
  [[nodiscard]] virtual float GetSumOfValueByType(UpgradeType type) const = 0;
};

}  // namespace TW::RH::CoreLogic::BattleLogic::UpgradeStats
