/*
 * Builds a season from its data row: the two level tracks, the additional reward and the parsed
 * features, with rows matched by reward container id. It then answers how many levels an amount of
 * experience reaches, whether a reward object belongs to the season, and what an ended season's
 * leftovers pay. It holds no player progress; experience and claim records are passed in.
 */
#include "CoreLogic/BattlePass/BattlePassSeason.h"

#include <algorithm>

#include "CoreLogic/BattlePass/BattlePassManagerState.h"

namespace TW::RH::CoreLogic::BattlePass {

namespace {
// A reward's index is its position after sorting, not its _level: rows with levels 1, 2 and 5 get
// 0, 1 and 2. Saved claims hold these positions, so inserting a row shifts what later ones point
// to.
std::vector<std::shared_ptr<DefaultBattlePassReward>> CreateIndexedRewards(
    const std::vector<std::shared_ptr<const BattlePassProgressionRewardData>>& rows,
    const std::string& containerId, const std::shared_ptr<const RewardGroups>& groups) {
  std::vector<std::shared_ptr<const BattlePassProgressionRewardData>> track;
  for (const auto& row : rows)
    if (row->_containerId == containerId) track.push_back(row);
  // Stable, so rows of equal level keep their configured order and their indexes.
  std::stable_sort(track.begin(), track.end(),
                   [](const auto& a, const auto& b) { return a->_level < b->_level; });
  std::vector<std::shared_ptr<DefaultBattlePassReward>> rewards;
  for (size_t i = 0; i < track.size(); ++i)
    rewards.push_back(std::make_shared<DefaultBattlePassReward>(track[i], groups, static_cast<int32_t>(i)));
  return rewards;
}

// Compares the object itself, so a reward of another season with the same index is refused.
bool IsOwnReward(const std::vector<std::shared_ptr<DefaultBattlePassReward>>& track,
                 const IBattlePassReward& reward) {
  const auto* level = dynamic_cast<const DefaultBattlePassReward*>(&reward);
  if (!level) return false;
  const auto index = level->Index();
  return index >= 0 && static_cast<size_t>(index) < track.size() &&
         track[static_cast<size_t>(index)].get() == level;
}
}  // namespace

BattlePassSeason::BattlePassSeason(std::shared_ptr<const BattlePassData> data,
                                   const BattlePassDataContainer& container,
                                   std::shared_ptr<const RewardGroups> groups)
    : data_(std::move(data)) {
  // Names that don't parse are skipped.
  for (const auto& name : data_->_features)
    if (const auto feature = BattlePassFeatureUtils::Parse(name)) features_.push_back(*feature);
  free_ = CreateIndexedRewards(container.FreeRewards, data_->_rewardContainerId, groups);
  premium_ = CreateIndexedRewards(container.PremiumRewards, data_->_rewardContainerId, groups);
  // The first matching row is used. Without one the reward object still exists but draws nothing,
  // so additional_ needs no null check.
  std::shared_ptr<const BattlePassBaseRewardData> additional;
  for (const auto& row : container.AdditionalRewards) {
    if (row->_containerId != data_->_rewardContainerId) continue;
    additional = row;
    break;
  }
  additional_ = std::make_unique<BattlePassReward>(std::move(additional), std::move(groups));
}

// With 10 levels of 100, 350 gives 3 and anything from 1000 up gives 10.
int32_t BattlePassSeason::CalculateRewardNumberForExperience(int32_t experience) const {
  if (LevelsExperience() <= 0) return 0;
  return std::min(LevelsCount(), experience / LevelsExperience());
}

// With a default maximum of 1000, 250 per level and 4 levels, 1600 gives 2 and 3000 is capped at
// 4. Experience below the maximum gives 0, and the inner max keeps the clamp's bounds in order.
int32_t BattlePassSeason::CalculateAdditionalRewardCountForExperience(int32_t experience) const {
  if (AdditionalLevelExperience() <= 0) return 0;
  return std::clamp((experience - DefaultPassMaxExperience()) / AdditionalLevelExperience(), 0,
                    std::max(AdditionalLevelsCount(), 0));
}

bool BattlePassSeason::IsValidFreeReward(const IBattlePassReward& reward) const {
  return reward.IsFreeReward() && IsOwnReward(free_, reward);
}

bool BattlePassSeason::IsValidPremiumReward(const IBattlePassReward& reward) const {
  return reward.IsPremiumReward() && IsOwnReward(premium_, reward);
}

std::shared_ptr<Rewards::RewardItems> BattlePassSeason::GenerateFinishedBattlePassRewardItems(
    const FinishedBattlePassRewards& record, TW::RH::Common::SystemRandom& random,
    const Items::ItemsManager& items) const {
  // One table collects all draws, so equal prizes merge into one amount.
  Rewards::RewardTable table;
  const auto drawTrack = [&](const std::optional<std::vector<int32_t>>& indexes,
                             const std::vector<std::shared_ptr<DefaultBattlePassReward>>& track) {
    if (!indexes) return;
    for (const auto index : *indexes) {
      // The index N past the last row belongs to no reward.
      if (index < 0 || static_cast<size_t>(index) >= track.size()) continue;
      track[static_cast<size_t>(index)]->FillUpBuilderWithRewards(table, random);
    }
  };
  drawTrack(record.NotTakenFreeRewards, free_);
  drawTrack(record.NotTakenPremiumRewards, premium_);
  // Capped by the configured level count: 5 available, 4 levels and 1 collected leave 3 draws. A
  // negative result runs no draw.
  const int32_t extra = std::min(record.AvailableAdditionalRewards, AdditionalLevelsCount()) -
                        record.CollectedAdditionalRewards;
  for (int32_t i = 0; i < extra; ++i) additional_->FillUpBuilderWithRewards(table, random);
  return Rewards::RewardItems::CreateRewardItems(items, table);
}

}  // namespace TW::RH::CoreLogic::BattlePass
