/*
 * Registers the free resurrection manager as a singleton, so that rewards and spending work on the
 * same stock.
 */
#include "CoreLogic/Items/FreeResurrectionManager.h"

#include "CoreLogic/Container/ManagerRegistrations.h"
#include "CoreLogic/Container/ServiceCollection.h"

namespace TW::RH::CoreLogic::Container {

void RegisterFreeResurrectionManager(ServiceCollection& services) {
  services.AddSingleton<Items::FreeResurrectionManager>();
}

}  // namespace TW::RH::CoreLogic::Container
