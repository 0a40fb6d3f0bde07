// The sections of the shop window.
#pragma once

#include <cstdint>

namespace TW::RH::CoreLogic::Shop {

enum class ShopType : int32_t {
  ChestPack = 0,
  PremiumChestPack = 1,
  CoinPack = 2,
  BattlePassPack = 3,
  CrystalPack = 4,
  SpecialPack = 5,
  OffersPack = 6,
  NoAds = 7,
};

}  // namespace TW::RH::CoreLogic::Shop
