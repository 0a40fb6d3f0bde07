// The player level at which each card place of the deck opens, authored as a keyed list:
//   {"Elements": [{"Item1": "Card1", "Item2": 1}, ...]}
// A place missing from the list opens at level 0.
#pragma once

#include <cstdint>
#include <vector>

#include "Common/Json/JsonFields.h"
#include "CoreLogic/Equipment/EquipmentPlace.h"

namespace TW::RH::ScenicLogic::Meta::UI::Screens::TaroCardsScreen::Data {

struct TaroCardSlotUnlockLevel {
  CoreLogic::Equipment::EquipmentPlace Item1 = CoreLogic::Equipment::EquipmentPlace::None;
  int32_t Item2 = 0;

  static const auto& JsonFields() {
    using namespace TW::RH::Common::Json;
    using E = TaroCardSlotUnlockLevel;
    static const auto fields = MakeFields<E>(
        Field("Item1", &E::Item1, EnumByName(TW::RH::Common::EnumNameTable<CoreLogic::Equipment::EquipmentPlace>::kNames)),
        Field("Item2", &E::Item2));
    return fields;
  }
};

struct TaroCardSlotsUnlockLevelsTable {
  std::vector<TaroCardSlotUnlockLevel> Elements;

  // The level of the first element of `place`; 0 when none has it.
  [[nodiscard]] int32_t UnlockLevel(CoreLogic::Equipment::EquipmentPlace place) const {
    for (const TaroCardSlotUnlockLevel& element : Elements)
      if (element.Item1 == place) return element.Item2;
    return 0;
  }

  static const auto& JsonFields() {
    using namespace TW::RH::Common::Json;
    static const auto fields =
        MakeFields<TaroCardSlotsUnlockLevelsTable>(Field("Elements", &TaroCardSlotsUnlockLevelsTable::Elements));
    return fields;
  }
};

}  // namespace TW::RH::ScenicLogic::Meta::UI::Screens::TaroCardsScreen::Data
