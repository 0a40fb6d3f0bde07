// A prize row of the roulette: for one rarity, the reward table paid for each equipment slot type.
#pragma once

#include <cstdint>
#include <string>

#include "Common/Json/JsonFields.h"
#include "Common/OrderedMap.h"
#include "CoreLogic/Equipment/Rarity.h"

namespace TW::RH::CoreLogic::Roulette {

struct RouletteRewardData {
  // A reward table: reward key -> amount.
  using Table = TW::RH::Common::OrderedMap<std::string, int32_t>;

  Equipment::Rarity Rarity = Equipment::Rarity::Common;
  Table Weapon;
  Table Armor;
  Table Ring;
  Table Pet;

  static const auto& JsonFields() {
    using namespace TW::RH::Common::Json;
    using D = RouletteRewardData;
    static const auto fields = MakeFields<D>(
        Field("Rarity", &D::Rarity, EnumByNumber<Equipment::Rarity>()),
        Field("_weapon", &D::Weapon), Field("_armor", &D::Armor), Field("_ring", &D::Ring),
        Field("_pet", &D::Pet));
    return fields;
  }
};

}  // namespace TW::RH::CoreLogic::Roulette
