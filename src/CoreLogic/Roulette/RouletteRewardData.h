// A prize row of the roulette: for one rarity, the reward table paid for each equipment slot type.
#pragma once

#include <cstdint>
#include <string>

#include "Common/Json/Fields.h"
#include "Common/OrderedMap.h"
#include "CoreLogic/Equipment/Rarity.h"

namespace TW::RH::CoreLogic::Roulette {

struct RouletteRewardData {
  // A reward table: reward key -> amount.
  using Table = OrderedMap<std::string, int32_t>;

  Equipment::Rarity Rarity = Equipment::Rarity::Common;
  Table Weapon;
  Table Armor;
  Table Ring;
  Table Pet;

  // Keys: CoreLogic/Roulette/RouletteFields.cpp
  static const Json::Fields<RouletteRewardData>& JsonFields();
};

}  // namespace TW::RH::CoreLogic::Roulette
