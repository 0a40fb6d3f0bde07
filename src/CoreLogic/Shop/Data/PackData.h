// A pack of items sold in the store.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "Common/EnumNames.h"
#include "Common/Json/JsonFields.h"
#include "CoreLogic/Shop/Data/StoreEntityFields.h"
#include "CoreLogic/Shop/PackPriceType.h"

namespace TW::RH::CoreLogic::Shop::Data {

struct PackData : Shop::Data::StoreEntity {
  std::string Name{};
  std::unordered_map<std::string, int32_t> Values{};
  Shop::PackPriceType PackPriceType{};

  static const auto& JsonFields() {
    using namespace TW::RH::Common::Json;
    static const auto fields = Extend<PackData>(
        Shop::Data::StoreEntityFields(), Field("_name", &PackData::Name), Field("_values", &PackData::Values),
        Field("_packPriceType", &PackData::PackPriceType,
              EnumByName<Shop::PackPriceType>()));
    return fields;
  }
};

}  // namespace TW::RH::CoreLogic::Shop::Data
