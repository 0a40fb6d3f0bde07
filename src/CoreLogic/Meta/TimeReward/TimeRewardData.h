// A weighted entry of the idle time reward's table.
#pragma once

#include "Common/Json/JsonFields.h"
#include "CoreLogic/Common/Data/WeightedEntity.h"

namespace TW::RH::CoreLogic::Meta::TimeReward {

struct TimeRewardData : Common::Data::WeightedEntity {
  static const auto& JsonFields() {
    using namespace TW::RH::Common::Json;
    static const auto fields = Extend<TimeRewardData>(Common::Data::WeightedEntity::JsonFields());
    return fields;
  }
};

}  // namespace TW::RH::CoreLogic::Meta::TimeReward
