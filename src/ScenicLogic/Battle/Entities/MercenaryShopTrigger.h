// `MercenaryShopTrigger`: a mercenary post's hire zone; the hero walking in opens the hire window of its
// mercenary (through RequestWindow: never over another window).
#pragma once

#include <string>
#include <string_view>

#include "Common/Json/Fields.h"
#include "ScenicLogic/Battle/UI/Triggers/PlayerTrigger.h"

namespace TW::RH::ScenicLogic::Battle::Entities {

class MercenaryShopTrigger final : public UI::Triggers::PlayerTrigger {
 public:
  static constexpr std::string_view kFullTypeName = "TW.RH.ScenicLogic.Battle.Entities.MercenaryShopTrigger";

  // Keys: ScenicLogic/Battle/Entities/EntitiesFields.cpp
  static const Json::Fields<MercenaryShopTrigger>& JsonFields();

  std::string mercenaryId;

 protected:
  // Requests "MercenaryWindow" for this mercenary.
  void OnPlayerInTrigger() override;
};

}  // namespace TW::RH::ScenicLogic::Battle::Entities
