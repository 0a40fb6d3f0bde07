// A subscription sold in the store.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "Common/Json/Fields.h"
#include "CoreLogic/Shop/Data/StoreEntityFields.h"

namespace TW::RH::CoreLogic::Subscription {

struct SubscriptionData : Shop::Data::StoreEntity {
  // Keys: CoreLogic/Subscription/SubscriptionFields.cpp
  static const Json::Fields<SubscriptionData>& JsonFields();
};

}  // namespace TW::RH::CoreLogic::Subscription
