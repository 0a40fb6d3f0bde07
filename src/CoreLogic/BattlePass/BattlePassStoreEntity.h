// The battle pass as a store product.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "Common/Json/Fields.h"
#include "CoreLogic/Shop/Data/StoreEntityFields.h"

namespace TW::RH::CoreLogic::BattlePass {

struct BattlePassStoreEntity : Shop::Data::StoreEntity {
  // Keys: CoreLogic/BattlePass/BattlePassFields.cpp
  static const Json::Fields<BattlePassStoreEntity>& JsonFields();
};

}  // namespace TW::RH::CoreLogic::BattlePass
