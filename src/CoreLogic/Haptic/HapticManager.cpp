/*
 * Registers HapticManager as a singleton, so whatever resolves it gets the same vibration switch
 * and listener list.
 */
#include "CoreLogic/Haptic/HapticManager.h"

#include "CoreLogic/Container/ManagerRegistrations.h"
#include "CoreLogic/Container/ServiceCollection.h"

namespace TW::RH::CoreLogic::Container {

void RegisterHapticManager(ServiceCollection& services) {
  services.AddSingleton<Haptic::HapticManager>();
}

}  // namespace TW::RH::CoreLogic::Container
