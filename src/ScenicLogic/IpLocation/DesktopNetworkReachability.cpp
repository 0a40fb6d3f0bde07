/*
 * Translates the location service's interface check into the rules' reachability values. It is
 * asked afresh on each call and does not show that the internet answers.
 */
#include "ScenicLogic/IpLocation/DesktopNetworkReachability.h"

#include "ScenicLogic/IpLocation/SceneLocationService.h"

namespace TW::RH::ScenicLogic::IpLocation {

CoreLogic::Advertisement::Events::NetworkReachability DesktopNetworkReachability::Reachability() const {
  return SceneLocationService::DesktopNetworkReachable()
             ? CoreLogic::Advertisement::Events::NetworkReachability::LocalNetwork
             : CoreLogic::Advertisement::Events::NetworkReachability::None;
}

}  // namespace TW::RH::ScenicLogic::IpLocation
