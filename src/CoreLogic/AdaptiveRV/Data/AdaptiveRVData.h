// One special rewarded-video offer of the battle interface: the reward it gives.
#pragma once

#include <cstdint>

#include "CoreLogic/Advertisement/TypeReward.h"

namespace TW::RH::CoreLogic::AdaptiveRV::Data {

struct AdaptiveRVData {
  Advertisement::TypeReward RewardType{};
  int64_t Amount = 0;

  bool operator==(const AdaptiveRVData&) const = default;
};

}  // namespace TW::RH::CoreLogic::AdaptiveRV::Data
