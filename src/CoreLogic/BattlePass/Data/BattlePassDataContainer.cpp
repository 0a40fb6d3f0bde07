/*
 * Turns the row lists as read from JSON into the public lists of shared, read-only rows.
 * AfterJsonRead copies the rows that are not null, indexes the groups by id, frees the source
 * lists and checks the result last.
 */
#include "CoreLogic/BattlePass/Data/BattlePassDataContainer.h"

namespace TW::RH::CoreLogic::BattlePass {

namespace {
template <class Out, class Row>
void Fill(std::vector<std::shared_ptr<const Out>>& out, const Defaults::Data::RowList<Row>& rows,
          BattlePassRewardKind kind) {
  if (!rows) return;
  for (const auto& row : *rows) {
    if (!row) continue;
    // Made as a non-const Row so that Kind can still be set; once pushed, the row is reachable
    // only as const.
    auto copy = std::make_shared<Row>(*row);
    copy->Kind = kind;
    out.push_back(std::move(copy));
  }
}
}  // namespace

void BattlePassDataContainer::AfterJsonRead() {
  if (battlePasses_) {
    for (const auto& row : *battlePasses_)
      if (row) BattlePasses.push_back(std::make_shared<const BattlePassData>(*row));
  }
  Fill(FreeRewards, freeRewards_, BattlePassRewardKind::Free);
  Fill(PremiumRewards, premiumRewards_, BattlePassRewardKind::Premium);
  Fill(AdditionalRewards, additionalRewards_, BattlePassRewardKind::Additional);
  if (rewardGroups_) {
    for (const auto& [id, group] : Defaults::Data::BuildOrderedById(rewardGroups_, "rewardGroups"))
      RewardGroupsById.insert_or_assign(id, std::make_shared<const BattlePassRewardsGroup>(group));
  }
  battlePasses_.reset();
  freeRewards_.reset();
  premiumRewards_.reset();
  additionalRewards_.reset();
  rewardGroups_.reset();
  // The check receives the container itself, so it has to run after the public lists are filled.
  Issues = Defaults::Validation::DefinitionsValidator::Check(*this);
}

}  // namespace TW::RH::CoreLogic::BattlePass
