// The player level at which each card place of the deck opens, authored as a keyed list:
//   {"Elements": [{"Item1": "Card1", "Item2": 1}, ...]}
// A place missing from the list opens at level 0.
#pragma once

#include <cstdint>

#include "Common/Json/Fields.h"
#include "CoreLogic/Equipment/EquipmentPlace.h"
#include "ScenicLogic/Utility/AuthoredAssetUtils/ScriptableObjectList.h"

namespace TW::RH::ScenicLogic::Meta::UI::Screens::TaroCardsScreen::Data {

struct TaroCardSlotsUnlockLevelsTable
    : Utility::AuthoredAssetUtils::ScriptableObjectList<CoreLogic::Equipment::EquipmentPlace, int32_t> {
  // The level of the first element of `place`; 0 when none has it.
  [[nodiscard]] int32_t UnlockLevel(CoreLogic::Equipment::EquipmentPlace place) const { return Get(place); }

  // Keys: ScenicLogic/Meta/MetaFields.cpp
  static const Json::Fields<TaroCardSlotsUnlockLevelsTable>& JsonFields();
};

}  // namespace TW::RH::ScenicLogic::Meta::UI::Screens::TaroCardsScreen::Data
