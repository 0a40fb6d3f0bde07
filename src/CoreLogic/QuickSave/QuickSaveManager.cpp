/*
 * Registers the quick-save manager as a singleton, so its users in one container share the marked
 * keys.
 */
#include "CoreLogic/QuickSave/QuickSaveManager.h"

#include "CoreLogic/Container/ManagerRegistrations.h"
#include "CoreLogic/Container/ServiceCollection.h"

namespace TW::RH::CoreLogic::Container {

void RegisterQuickSaveManager(ServiceCollection& services) {
  services.AddSingleton<QuickSave::QuickSaveManager>();
}

}  // namespace TW::RH::CoreLogic::Container
