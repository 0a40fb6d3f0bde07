/*
 * Registers DefsManager in the service collection as a singleton, so its users share one instance.
 */
#include "CoreLogic/Defaults/DefsManager.h"

#include "CoreLogic/Container/ManagerRegistrations.h"
#include "CoreLogic/Container/ServiceCollection.h"

namespace TW::RH::CoreLogic::Container {

void RegisterDefsManager(ServiceCollection& services) {
  services.AddSingleton<Defaults::DefsManager>();
}

}  // namespace TW::RH::CoreLogic::Container
