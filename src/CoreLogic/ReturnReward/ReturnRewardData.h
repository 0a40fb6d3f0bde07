// A row of the rewards for returning players: the common pack an absence of `_time` seconds earns.
#pragma once

#include <cstdint>
#include <string>

#include "Common/Json/Fields.h"

namespace TW::RH::CoreLogic::ReturnReward {

struct ReturnRewardData {
  std::string _name;
  std::string _packId;
  // Seconds away.
  int64_t _time = 0;

  bool operator==(const ReturnRewardData&) const = default;
  // Keys: CoreLogic/ReturnReward/ReturnRewardFields.cpp
  static const Json::Fields<ReturnRewardData>& JsonFields();
};

}  // namespace TW::RH::CoreLogic::ReturnReward
