// A merchant spot's zone: the hero walking in opens the spot's window (through RequestWindow: never
// over another window). The zone reacts only while its object is active, so it stands on an object of its
// own below the spot.
#pragma once

#include <string>
#include <string_view>

#include "Common/Json/Fields.h"
#include "ScenicLogic/Battle/UI/Triggers/PlayerTrigger.h"

namespace TW::RH::ScenicLogic::Battle::UI::Triggers {

class ShopSpawnWindowTrigger final : public PlayerTrigger {
 public:
  static constexpr std::string_view kFullTypeName =
      "TW.RH.ScenicLogic.Battle.UI.Triggers.ShopSpawnWindowTrigger";

  // Keys: ScenicLogic/Battle/UI/Triggers/TriggersFields.cpp
  static const Json::Fields<ShopSpawnWindowTrigger>& JsonFields();

  // The spot's type, the key of its definitions row.
  std::string shopSpawnType;

  // Deactivates the zone's object: the spot is bought and its window opens no more.
  void Disable();

 protected:
  // Requests "ShopSpawnWindow" for this spot.
  void OnPlayerInTrigger() override;
};

}  // namespace TW::RH::ScenicLogic::Battle::UI::Triggers
