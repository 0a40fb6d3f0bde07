/*
 * Registers the holder of the hero's level track as a singleton, so its users share one instance.
 */
#include "CoreLogic/Characters/CharactersManager.h"

#include "CoreLogic/Container/ManagerRegistrations.h"
#include "CoreLogic/Container/ServiceCollection.h"

namespace TW::RH::CoreLogic::Container {

void RegisterCharactersManager(ServiceCollection& services) {
  services.AddSingleton<Characters::CharactersManager>();
}

}  // namespace TW::RH::CoreLogic::Container
