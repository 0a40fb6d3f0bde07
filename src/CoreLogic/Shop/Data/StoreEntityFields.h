// The JSON keys every store product shares; product records extend this list with their own keys.
#pragma once

#include "Common/Json/Fields.h"
#include "CoreLogic/Shop/Data/StoreEntity.h"

namespace TW::RH::CoreLogic::Shop::Data {

// Keys: CoreLogic/Shop/ShopFields.cpp
[[nodiscard]] const Json::Fields<StoreEntity>& StoreEntityFields();

}  // namespace TW::RH::CoreLogic::Shop::Data
