// A subscription sold in the store.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "Common/Json/JsonFields.h"
#include "CoreLogic/Shop/Data/StoreEntityFields.h"

namespace TW::RH::CoreLogic::Subscription {

struct SubscriptionData : Shop::Data::StoreEntity {
  static const auto& JsonFields() {
    using namespace TW::RH::Common::Json;
    static const auto fields = Extend<SubscriptionData>(Shop::Data::StoreEntityFields());
    return fields;
  }
};

}  // namespace TW::RH::CoreLogic::Subscription
