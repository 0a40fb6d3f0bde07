/*
 * Turns the rows read from JSON into lookup tables by stat, then drops the rows.
 */
#include "CoreLogic/BattleLogic/UpgradeStats/UpgradeStatsDataContainer.h"

#include <algorithm>

namespace TW::RH::CoreLogic::BattleLogic::UpgradeStats {

void UpgradeStatsDataContainer::AfterJsonRead() {
  using Json::JsonReadError;
  StatsByType = Defaults::Data::BuildByKey<UpgradeType>(
      statsRows_, "statsData", [](const StatsData& row) { return row.Type; }, false);
  // Relies on the build above having rejected a missing table or null row.
  for (const auto& row : *statsRows_) AllStatsData.push_back(*row);
  if (!upgradeRows_) throw JsonReadError("the table is missing", "upgradeData");
  for (const auto& row : *upgradeRows_) {
    if (!row) throw JsonReadError("a row is null", "upgradeData");
    UpgradesByType[row->Type].push_back(*row);
  }
  for (auto& [type, rows] : UpgradesByType) {
    // Rows with levels 2, 0, 1 become 0, 1, 2; equal levels keep document order.
    std::stable_sort(rows.begin(), rows.end(),
                     [](const auto& a, const auto& b) { return a.Level < b.Level; });
  }
  upgradeRows_.reset();
  statsRows_.reset();
}

}  // namespace TW::RH::CoreLogic::BattleLogic::UpgradeStats
