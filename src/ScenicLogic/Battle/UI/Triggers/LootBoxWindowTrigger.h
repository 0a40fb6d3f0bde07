// A shop zone: the hero walking in opens the shop on its one section (through RequestWindow: never over
// another window).
#pragma once

#include <string_view>

#include "Common/Json/Fields.h"
#include "CoreLogic/Shop/ShopType.h"
#include "ScenicLogic/Battle/UI/Triggers/PlayerTrigger.h"

namespace TW::RH::ScenicLogic::Battle::UI::Triggers {

class LootBoxWindowTrigger final : public PlayerTrigger {
 public:
  static constexpr std::string_view kFullTypeName =
      "TW.RH.ScenicLogic.Battle.UI.Triggers.LootBoxWindowTrigger";

  // Keys: ScenicLogic/Battle/UI/Triggers/TriggersFields.cpp
  static const Json::Fields<LootBoxWindowTrigger>& JsonFields();

  CoreLogic::Shop::ShopType shopType = CoreLogic::Shop::ShopType::ChestPack;

 protected:
  void OnPlayerInTrigger() override;
};

}  // namespace TW::RH::ScenicLogic::Battle::UI::Triggers
