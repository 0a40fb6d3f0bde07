/*
 * Registers the manager as a singleton, so code resolving it from the container shares one country
 * value.
 */
#include "CoreLogic/UserIP/UserIpManager.h"

#include "CoreLogic/Container/ManagerRegistrations.h"
#include "CoreLogic/Container/ServiceCollection.h"

namespace TW::RH::CoreLogic::Container {

void RegisterUserIpManager(ServiceCollection& services) {
  services.AddSingleton<UserIP::UserIpManager>();
}

}  // namespace TW::RH::CoreLogic::Container
