/*
 * Adds the holder of the shop badge's flags to the service container.
 */
#include "CoreLogic/Shop/ShopViewManager.h"

#include "CoreLogic/Container/ManagerRegistrations.h"
#include "CoreLogic/Container/ServiceCollection.h"

namespace TW::RH::CoreLogic::Container {

void RegisterShopViewManager(ServiceCollection& services) {
  // A singleton, so the flags' writer and listeners share one instance.
  services.AddSingleton<Shop::ShopViewManager>();
}

}  // namespace TW::RH::CoreLogic::Container
