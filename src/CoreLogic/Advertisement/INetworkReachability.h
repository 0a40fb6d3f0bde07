// How the device reaches the network at this moment, as the records of payment attempts report it.
#pragma once

#include "CoreLogic/Advertisement/Events/AdvertisementEvents.h"

namespace TW::RH::CoreLogic::Advertisement {

class INetworkReachability {
 public:
  virtual ~INetworkReachability() = default;
  [[nodiscard]] virtual Events::NetworkReachability Reachability() const = 0;
};

}  // namespace TW::RH::CoreLogic::Advertisement
