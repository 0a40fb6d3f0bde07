// A pack of coins sold in the store.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "Common/Json/JsonFields.h"
#include "CoreLogic/Shop/Data/StoreEntityFields.h"

namespace TW::RH::CoreLogic::Shop::Data {

struct CoinPackData : Shop::Data::StoreEntity {
  std::string Description{};
  std::string Icon{};
  int32_t CoinReward{};

  static const auto& JsonFields() {
    using namespace TW::RH::Common::Json;
    static const auto fields = Extend<CoinPackData>(
        Shop::Data::StoreEntityFields(), Field("description", &CoinPackData::Description),
        Field("icon", &CoinPackData::Icon), Field("coin_reward", &CoinPackData::CoinReward));
    return fields;
  }
};

}  // namespace TW::RH::CoreLogic::Shop::Data
