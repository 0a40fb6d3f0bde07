// The battle pass's block of the definitions document: seasons in definition order, the rows of the three
// reward tracks and the reward groups by id. Checked when read (DefinitionsValidator): a season that
// cannot run and a group id that names no group are reported and left out.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Common/Json/Fields.h"
#include "Common/OrderedMap.h"
#include "CoreLogic/BattlePass/Data/BattlePassData.h"
#include "CoreLogic/Defaults/Data/IDefinition.h"
#include "CoreLogic/Defaults/Data/TableBuilding.h"
#include "CoreLogic/Defaults/Validation/DefinitionsValidator.h"
#include "CoreLogic/TypeNames.h"

namespace TW::RH::CoreLogic::BattlePass {

class BattlePassDataContainer : public Defaults::Data::IDefinition {
 public:
  static constexpr std::string_view kFullTypeName = TypeNames::BattlePassDataContainer;

  std::vector<std::shared_ptr<const BattlePassData>> BattlePasses;
  std::vector<std::shared_ptr<const BattlePassProgressionRewardData>> FreeRewards;
  std::vector<std::shared_ptr<const BattlePassProgressionRewardData>> PremiumRewards;
  std::vector<std::shared_ptr<const BattlePassBaseRewardData>> AdditionalRewards;
  OrderedMap<std::string, std::shared_ptr<const BattlePassRewardsGroup>> RewardGroupsById;
  std::vector<Defaults::Validation::DefinitionIssue> Issues;

  void AfterJsonRead();

  // Keys: CoreLogic/BattlePass/BattlePassFields.cpp
  static const Json::Fields<BattlePassDataContainer>& JsonFields();

 private:
  Defaults::Data::RowList<BattlePassData> battlePasses_;
  Defaults::Data::RowList<BattlePassProgressionRewardData> freeRewards_;
  Defaults::Data::RowList<BattlePassProgressionRewardData> premiumRewards_;
  Defaults::Data::RowList<BattlePassBaseRewardData> additionalRewards_;
  Defaults::Data::RowList<BattlePassRewardsGroup> rewardGroups_;
};

}  // namespace TW::RH::CoreLogic::BattlePass
