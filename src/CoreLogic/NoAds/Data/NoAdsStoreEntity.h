// The removal of advertisements as a store product.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "Common/Json/Fields.h"
#include "CoreLogic/Shop/Data/StoreEntityFields.h"

namespace TW::RH::CoreLogic::NoAds::Data {

struct NoAdsStoreEntity : Shop::Data::StoreEntity {
  // Keys: CoreLogic/NoAds/NoAdsFields.cpp
  static const Json::Fields<NoAdsStoreEntity>& JsonFields();
};

}  // namespace TW::RH::CoreLogic::NoAds::Data
