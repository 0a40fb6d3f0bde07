// Records of the no-ads product.
#pragma once

#include "Common/Events/IEvent.h"

namespace TW::RH::CoreLogic::NoAds {

// A purchase of the no-ads product succeeded.
struct NoAdsInAppActivatedEvent {
  using event_tag = TW::RH::CoreLogic::Events::IEvent;

  bool operator==(const NoAdsInAppActivatedEvent&) const = default;
};

}  // namespace TW::RH::CoreLogic::NoAds
