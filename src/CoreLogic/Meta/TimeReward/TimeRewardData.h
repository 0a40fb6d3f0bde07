// A weighted entry of the idle time reward's table.
#pragma once

#include "Common/Json/Fields.h"
#include "CoreLogic/Common/Data/WeightedEntity.h"

namespace TW::RH::CoreLogic::Meta::TimeReward {

struct TimeRewardData : Common::Data::WeightedEntity {
  // Keys: CoreLogic/Meta/MetaFields.cpp
  static const Json::Fields<TimeRewardData>& JsonFields();
};

}  // namespace TW::RH::CoreLogic::Meta::TimeReward
