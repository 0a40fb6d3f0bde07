// The saved pacing of the rewarded-video offers. So far only the kinds of offer stage are defined.
#pragma once

#include <cstdint>

namespace TW::RH::CoreLogic::AdaptiveRV {

struct AdaptiveRVState {
  struct RvStageState {
    // No member is 0: a record built with no payload carries no valid stage.
    enum class RvType : int32_t { Simple = 1, SpecialRv = 2 };
  };
};

}  // namespace TW::RH::CoreLogic::AdaptiveRV
