/*
 * Picks one of a reward's groups by weight and turns its items into prizes, either as a finished
 * set or added to a shared table. Both ways go through DrawGroup, which advances the caller's
 * random generator.
 */
#include "CoreLogic/BattlePass/BattlePassReward.h"

#include "CoreLogic/Common/RandomSelectUtils.h"
#include "CoreLogic/Items/ItemsManager.h"

namespace TW::RH::CoreLogic::BattlePass {

const BattlePassRewardsGroup* BattlePassReward::DrawGroup(TW::RH::Common::SystemRandom& random) const {
  if (!data_ || !groups_) return nullptr;
  const auto id = Common::RandomSelectUtils::SelectByWeight(data_->rewardsWithWeight, random);
  const auto it = groups_->find(id);
  return it == groups_->end() ? nullptr : it->second.get();
}

std::shared_ptr<Rewards::RewardItems> BattlePassReward::GenerateReward(
    TW::RH::Common::SystemRandom& random, const Items::ItemsManager& items) const {
  const auto* group = DrawGroup(random);
  if (!group) return nullptr;
  return Rewards::RewardItems::CreateRewardItems(items, group->_items);
}

void BattlePassReward::FillUpBuilderWithRewards(Rewards::RewardTable& table,
                                                TW::RH::Common::SystemRandom& random) const {
  const auto* group = DrawGroup(random);
  if (!group) return;
  // Amounts of the same key add up across draws: 5 from one and 3 from another make 8.
  for (const auto& [key, amount] : group->_items) {
    const auto it = table.find(key);
    if (it == table.end()) {
      table.insert_or_assign(key, amount);
    } else {
      it->second += amount;
    }
  }
}

// Uses no random draw. The groups are alternatives, so amounts aren't summed: a key found in
// several groups keeps the amount of the last one.
Rewards::RewardTable BattlePassReward::GenerateRewardInfo() const {
  Rewards::RewardTable table;
  if (!data_ || !groups_) return table;
  for (const auto& [id, weight] : data_->rewardsWithWeight) {
    const auto group = groups_->find(id);
    if (group == groups_->end()) continue;
    for (const auto& [key, amount] : group->second->_items) table.insert_or_assign(key, amount);
  }
  return table;
}

}  // namespace TW::RH::CoreLogic::BattlePass
