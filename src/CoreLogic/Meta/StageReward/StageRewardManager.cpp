/*
 * Pays the prize of a chapter stage once and remembers it by the id of its table row.
 * TryToCollectReward finds the row, has the rewards manager build and credit the bundle, then adds
 * the id to the saved list that IsCollected searches. A null result means that nothing was
 * credited or recorded.
 */
#include "CoreLogic/Meta/StageReward/StageRewardManager.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "CoreLogic/Chapters/ChaptersManager.h"
#include "CoreLogic/Container/ManagerRegistrations.h"
#include "CoreLogic/Container/ServiceCollection.h"
#include "CoreLogic/Defaults/ConstDefaults.h"
#include "CoreLogic/Rewards/RewardsManager.h"

namespace TW::RH::CoreLogic::Meta::StageReward {

bool StageRewardManager::IsCollected(std::string_view rewardId) const {
  const auto& collected = state_->CollectedRewards;
  return std::find(collected.begin(), collected.end(), rewardId) != collected.end();
}

std::shared_ptr<Rewards::RewardItems> StageRewardManager::TryToCollectReward(const std::string& chapterId,
                                                                             int32_t stage) {
  const auto chapters = chapters_.Value();
  const auto rewards = rewards_.Value();
  if (!chapters || !rewards || !state_) return nullptr;
  const auto& table = chapters->StageRewards();
  const auto row = std::find_if(table.begin(), table.end(), [&](const StageRewardData& data) {
    return data.Chapter == chapterId && data.Stage == stage;
  });
  // A row with an empty id is refused, since the id is the only mark of collection. Rows sharing
  // an id count as one prize.
  if (row == table.end() || row->ID().empty() || IsCollected(row->ID())) return nullptr;
  // The table is read unordered; the keys go in name order so that every run credits alike.
  std::vector<std::pair<std::string, int32_t>> entries(row->Rewards.begin(), row->Rewards.end());
  // Pairs sort by key first, and map keys are unique, so the amounts never decide the order.
  std::sort(entries.begin(), entries.end());
  Rewards::RewardTable prize;
  for (auto& [key, amount] : entries) prize[key] = amount;
  auto bundle = rewards->ConvertToReward(prize);
  rewards->ApplyReward(*bundle, std::string(Defaults::ConstDefaults::Analytics::RewardSources::StageRewards));
  // The id is added before Save, so the state handed over already includes this prize.
  state_->CollectedRewards.push_back(row->ID());
  Save();
  return bundle;
}

}  // namespace TW::RH::CoreLogic::Meta::StageReward

namespace TW::RH::CoreLogic::Container {

void RegisterStageRewardManager(ServiceCollection& services) {
  services.AddSingleton<Meta::StageReward::StageRewardManager>();
}

}  // namespace TW::RH::CoreLogic::Container
