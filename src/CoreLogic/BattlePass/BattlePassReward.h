// The rewards of a season: one per level on the free and the premium track, and the additional reward
// drawn for every additional level. A reward draws one of its groups by weight.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "Common/OrderedMap.h"
#include "Common/SystemRandom.h"
#include "CoreLogic/BattlePass/Data/BattlePassData.h"
#include "CoreLogic/BattlePass/IDefaultBattlePassReward.h"
#include "CoreLogic/Rewards/RewardItems.h"

namespace TW::RH::CoreLogic::Items {
class ItemsManager;
}

namespace TW::RH::CoreLogic::BattlePass {

using RewardGroups = OrderedMap<std::string, std::shared_ptr<const BattlePassRewardsGroup>>;

class IBattlePassReward {
 public:
  virtual ~IBattlePassReward() = default;
  [[nodiscard]] virtual bool IsFreeReward() const = 0;
  [[nodiscard]] virtual bool IsPremiumReward() const = 0;
  [[nodiscard]] virtual bool IsAdditionalReward() const = 0;
  // The row; null for an additional reward whose container has no additional row.
  [[nodiscard]] virtual const BattlePassBaseRewardData* GetData() const = 0;
};

class BattlePassReward : public IBattlePassReward {
 public:
  BattlePassReward(std::shared_ptr<const BattlePassBaseRewardData> data,
                   std::shared_ptr<const RewardGroups> groups)
      : data_(std::move(data)), groups_(std::move(groups)) {}

  [[nodiscard]] bool IsFreeReward() const override { return IsKind(BattlePassRewardKind::Free); }
  [[nodiscard]] bool IsPremiumReward() const override { return IsKind(BattlePassRewardKind::Premium); }
  [[nodiscard]] bool IsAdditionalReward() const override { return IsKind(BattlePassRewardKind::Additional); }
  [[nodiscard]] const BattlePassBaseRewardData* GetData() const override { return data_.get(); }

  // The group drawn by weight; null when the draw names no group (or there is no row).
  [[nodiscard]] const BattlePassRewardsGroup* DrawGroup(TW::RH::Common::SystemRandom& random) const;
  // The prizes of one drawn group; null when there is none.
  [[nodiscard]] std::shared_ptr<Rewards::RewardItems> GenerateReward(TW::RH::Common::SystemRandom& random,
                                                                     const Items::ItemsManager& items) const;
  // Adds one draw's prizes to `table`; nothing when the draw names no group.
  void FillUpBuilderWithRewards(Rewards::RewardTable& table, TW::RH::Common::SystemRandom& random) const;
  // Everything the reward may contain, for display: the items of every group it names.
  [[nodiscard]] Rewards::RewardTable GenerateRewardInfo() const;

 private:
  [[nodiscard]] bool IsKind(BattlePassRewardKind kind) const { return data_ && data_->Kind == kind; }

  std::shared_ptr<const BattlePassBaseRewardData> data_;
  std::shared_ptr<const RewardGroups> groups_;
};

class DefaultBattlePassReward final : public BattlePassReward, public IDefaultBattlePassReward {
 public:
  DefaultBattlePassReward(std::shared_ptr<const BattlePassProgressionRewardData> data,
                          std::shared_ptr<const RewardGroups> groups, int32_t index)
      : BattlePassReward(data, std::move(groups)), row_(std::move(data)), index_(index) {}

  [[nodiscard]] int32_t Index() const override { return index_; }
  [[nodiscard]] std::string Icon() const override { return row_->_icon; }
  [[nodiscard]] std::string NameLocalizationKey() const override { return row_->_nameLocalizationKey; }
  [[nodiscard]] std::string DescriptionLocalizationKey() const override {
    return row_->_descriptionLocalizationKey;
  }

 private:
  std::shared_ptr<const BattlePassProgressionRewardData> row_;
  int32_t index_;
};

}  // namespace TW::RH::CoreLogic::BattlePass
