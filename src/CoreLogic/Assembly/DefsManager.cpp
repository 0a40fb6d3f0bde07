/*
 * Registers the definitions manager with the service container as a singleton, so code that
 * resolves it shares one instance.
 */
#include "CoreLogic/Defaults/DefsManager.h"

#include "CoreLogic/AdaptiveRV/Data/AdaptiveRVDataContainer.h"
#include "CoreLogic/Container/ManagerRegistrations.h"
#include "CoreLogic/Container/ServiceCollection.h"
#include "CoreLogic/Defaults/Data/CommonData.h"
#include "CoreLogic/LocationMap/LocationMapDataContainer.h"
#include "CoreLogic/Shop/Data/IapDataContainer.h"
#include "CoreLogic/ShopSpawn/Data/SpecialPacksDataContainer.h"

namespace TW::RH::CoreLogic::Container {

void RegisterDefsManager(ServiceCollection& services) {
  // No factory is passed, so building the object is left to the container.
  services.AddSingleton<Defaults::DefsManager>();
}

}  // namespace TW::RH::CoreLogic::Container
