/*
 * Registers the idle time reward's manager as a singleton; its behaviour is written inline in the
 * class.
 */
#include "CoreLogic/Meta/TimeReward/TimeRewardManager.h"

#include "CoreLogic/Container/ManagerRegistrations.h"
#include "CoreLogic/Container/ServiceCollection.h"

namespace TW::RH::CoreLogic::Container {

void RegisterTimeRewardManager(ServiceCollection& services) {
  services.AddSingleton<Meta::TimeReward::TimeRewardManager>();
}

}  // namespace TW::RH::CoreLogic::Container
