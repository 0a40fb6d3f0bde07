// A pack of items sold in the store.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "Common/EnumNames.h"
#include "Common/Json/Fields.h"
#include "CoreLogic/Shop/Data/StoreEntityFields.h"
#include "CoreLogic/Shop/PackPriceType.h"

namespace TW::RH::CoreLogic::Shop::Data {

struct PackData : Shop::Data::StoreEntity {
  std::string Name{};
  std::unordered_map<std::string, int32_t> Values{};
  Shop::PackPriceType PackPriceType{};

  // Keys: CoreLogic/Shop/ShopFields.cpp
  static const Json::Fields<PackData>& JsonFields();
};

}  // namespace TW::RH::CoreLogic::Shop::Data
