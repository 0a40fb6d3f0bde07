// The places where an advertisement is offered. Member names are sent to analytics as text.
#pragma once

#include <cstdint>

#include "Common/EnumNames.h"

namespace TW::RH::CoreLogic::Advertisement {

enum class AdvertisingPlacementType : int32_t {
  None = 0,
  ShopCurrency = 1,
  Safe = 2,
  Scrolls = 3,
  Fortune = 4,
  CrystalPack = 5,
  Energy = 6,
  Engineer = 7,
  Equipment = 8,
  FinishBattle = 9,
  FreeCurrency = 10,
  LevelUp = 11,
  Resurrection = 12,
  ShopManager = 13,
  TimeReward = 14,
  Roulette = 15,
  DungeonRestart = 16,
  LocationMap = 17,
  MercenaryAltar = 18,
  MercenaryAltarBanner = 19,
  MobWavesRestorHp = 20,
  MobWavesDoubleReward = 21,
};

}  // namespace TW::RH::CoreLogic::Advertisement

namespace TW::RH::Common {

template <>
inline constexpr bool kNamedEnum<CoreLogic::Advertisement::AdvertisingPlacementType> = true;

}  // namespace TW::RH::Common
