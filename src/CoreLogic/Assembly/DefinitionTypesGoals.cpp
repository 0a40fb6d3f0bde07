/*
 * Supplies three entries, for daily quests, daily rewards and the battle pass.
 * Definitions::Registry calls it fifth, after the side modes, which puts them at positions 18 to
 * 20 counted from zero.
 */
#include "CoreLogic/Assembly/DefinitionTypes.h"

#include "CoreLogic/BattlePass/Data/BattlePassDataContainer.h"
#include "CoreLogic/DailyQuests/Data/DailyQuestDataContainer.h"
#include "CoreLogic/DailyRewards/Data/DailyRewardsDataContainer.h"

namespace TW::RH::CoreLogic::Common::DefinitionTypes {

Entries GoalTypes() {
  using Registry = Json::TypeRegistry<Defaults::Data::IDefinition>;
  return {
      Registry::EntryOf<DailyQuests::Data::DailyQuestDataContainer>(),
      Registry::EntryOf<DailyRewards::Data::DailyRewardsDataContainer>(),
      Registry::EntryOf<BattlePass::BattlePassDataContainer>(),
  };
}

}  // namespace TW::RH::CoreLogic::Common::DefinitionTypes
