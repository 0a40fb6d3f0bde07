/*
 * Turns the row lists filled by the JSON read into tables keyed by id, then checks the references
 * between them. AfterJsonRead must run after the lists are filled; it empties them once the tables
 * hold the data, and throws on the message Validate returns. Validate changes nothing, so it also
 * serves tables filled in another way.
 */
#include "CoreLogic/AdaptiveRV/Data/AdaptiveRVDataContainer.h"

#include "Common/EnumNames.h"
#include "Common/Json/JsonRead.h"

namespace TW::RH::CoreLogic::AdaptiveRV::Data {

void AdaptiveRVDataContainer::AfterJsonRead() {
  RvData = {};
  Conditions = {};
  PoolData = {};
  for (const auto& row : dataRows_)
    RvData.insert_or_assign(row.id, AdaptiveRVData{row.RewardType, row.Amount});
  for (const auto& row : conditionRows_) {
    // Rows sharing a pool id are gathered under it: rows for A, B, A give A two conditions and B
    // one, with A still first.
    auto found = Conditions.find(row.id);
    if (found == Conditions.end()) {
      Conditions.insert_or_assign(row.id, std::vector<AdaptiveRVConditions>{row});
    } else {
      found->second.push_back(row);
    }
  }
  for (const auto& row : poolRows_) PoolData.insert_or_assign(row.id, row);
  dataRows_.clear();
  conditionRows_.clear();
  poolRows_.clear();
  if (const std::string message = Validate(); !message.empty())
    throw Json::JsonReadError(message, "conditions");
}

std::string AdaptiveRVDataContainer::Validate() const {
  for (const auto& [poolId, rows] : Conditions) {
    for (const auto& row : rows) {
      if (row.ActionType != ActionType::PlayerLevel && row.ActionType != ActionType::Ignored)
        return "Unknown action type";
      if (row.ActionType == ActionType::Ignored &&
          !TW::RH::Common::EnumFromString<Advertisement::TypeReward>(row.CompareId))
        return "Exception on parse " + row.CompareId + " to AdvertisementManager.TypeReward";
      // The number is range-checked because an enum can hold a value without a named member; None
      // falls outside 1 to 8.
      const auto compare = static_cast<int32_t>(row.CompareType);
      if (compare < 1 || compare > 8) return "Compare Type is not valid!";
    }
    if (!PoolData.contains(poolId)) return "Cannot find adaptive rvs from pool = " + poolId;
  }
  for (const auto& [poolId, pool] : PoolData) {
    for (const auto& [dataId, weight] : pool.rvsByChance) {
      if (!RvData.contains(dataId)) return "Random algorithm exception";
    }
  }
  return {};
}

}  // namespace TW::RH::CoreLogic::AdaptiveRV::Data
