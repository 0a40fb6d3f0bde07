// A pack of coins sold in the store.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "Common/Json/Fields.h"
#include "CoreLogic/Shop/Data/StoreEntityFields.h"

namespace TW::RH::CoreLogic::Shop::Data {

struct CoinPackData : Shop::Data::StoreEntity {
  std::string Description{};
  std::string Icon{};
  int32_t CoinReward{};

  // Keys: CoreLogic/Shop/ShopFields.cpp
  static const Json::Fields<CoinPackData>& JsonFields();
};

}  // namespace TW::RH::CoreLogic::Shop::Data
