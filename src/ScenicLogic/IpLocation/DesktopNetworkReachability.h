// The device's network reachability for the rules: a local network while some interface other than
// loopback is up, else none (a desktop has no mobile data).
#pragma once

#include "CoreLogic/Advertisement/INetworkReachability.h"

namespace TW::RH::ScenicLogic::IpLocation {

class DesktopNetworkReachability final : public CoreLogic::Advertisement::INetworkReachability {
 public:
  [[nodiscard]] CoreLogic::Advertisement::Events::NetworkReachability Reachability() const override;
};

}  // namespace TW::RH::ScenicLogic::IpLocation
