// Records of the pacing of the battle interface's rewarded-video offers.
#pragma once

#include <cstdint>

#include "Common/Events/IEvent.h"
#include "CoreLogic/AdaptiveRV/AdaptiveRVState.h"
#include "CoreLogic/AdaptiveRV/Data/AdaptiveRVData.h"
#include "CoreLogic/Advertisement/TypeReward.h"

namespace TW::RH::CoreLogic::AdaptiveRV {

// The battle interface's offer has started; pacing begins.
struct StartAdaptiveRvTickLogic {
  using event_tag = TW::RH::CoreLogic::Events::IEvent;

  bool operator==(const StartAdaptiveRvTickLogic&) const = default;
};

// Make an offer: a simple one, whose reward the interface works out, or a special one with its reward.
struct ShowRvEvent {
  using event_tag = TW::RH::CoreLogic::Events::IEvent;
  AdaptiveRVState::RvStageState::RvType RvType{};
  // The special offer's reward; none for a simple one. The definition is shared.
  const Data::AdaptiveRVData* RvData = nullptr;
  // How long the offer stays on screen, in seconds.
  int32_t DisplayingAdvertiseRewardSec = 0;

  ShowRvEvent() = default;
  explicit ShowRvEvent(int32_t displayingAdvertiseRewardSec)
      : RvType(AdaptiveRVState::RvStageState::RvType::Simple),
        DisplayingAdvertiseRewardSec(displayingAdvertiseRewardSec) {}
  ShowRvEvent(const Data::AdaptiveRVData* data, int32_t displayingAdvertiseRewardSec)
      : RvType(AdaptiveRVState::RvStageState::RvType::SpecialRv),
        RvData(data),
        DisplayingAdvertiseRewardSec(displayingAdvertiseRewardSec) {}

  bool operator==(const ShowRvEvent&) const = default;
};

// The offer's rewarded advertisement ended with the reward due.
struct ConsentRvEvent {
  using event_tag = TW::RH::CoreLogic::Events::IEvent;

  bool operator==(const ConsentRvEvent&) const = default;
};

// The offer was refused or ran out; the kind of reward it offered.
struct RefuseRvEvent {
  using event_tag = TW::RH::CoreLogic::Events::IEvent;
  Advertisement::TypeReward TypeReward{};

  bool operator==(const RefuseRvEvent&) const = default;
};

}  // namespace TW::RH::CoreLogic::AdaptiveRV
