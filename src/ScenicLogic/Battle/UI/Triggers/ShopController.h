// An in-battle stat shop's zone: the hero walking in opens "CommonShopWindow" on the zone's stats,
// through RequestWindow (never over another window).
#pragma once

#include <string_view>
#include <vector>

#include "Common/Json/Fields.h"
#include "CoreLogic/BattleLogic/UpgradeStats/UpgradeType.h"
#include "ScenicLogic/Battle/UI/Triggers/PlayerTrigger.h"

namespace TW::RH::ScenicLogic::Battle::UI::Triggers {

class ShopController final : public PlayerTrigger {
 public:
  static constexpr std::string_view kFullTypeName = "TW.RH.ScenicLogic.Battle.UI.Triggers.ShopController";

  // Keys: ScenicLogic/Battle/UI/Triggers/TriggersFields.cpp
  static const Json::Fields<ShopController>& JsonFields();

  // The stats on sale, in the order the window shows them.
  std::vector<CoreLogic::BattleLogic::UpgradeStats::UpgradeType> upgradeTypes;

 protected:
  void OnPlayerInTrigger() override;
};

}  // namespace TW::RH::ScenicLogic::Battle::UI::Triggers
