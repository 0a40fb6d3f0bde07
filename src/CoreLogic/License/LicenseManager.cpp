/*
 * Registers LicenseManager as a singleton in the service collection; the class itself is defined
 * entirely in its header.
 */
#include "CoreLogic/License/LicenseManager.h"

#include "CoreLogic/Container/ManagerRegistrations.h"
#include "CoreLogic/Container/ServiceCollection.h"

namespace TW::RH::CoreLogic::Container {

void RegisterLicenseManager(ServiceCollection& services) {
  services.AddSingleton<License::LicenseManager>();
}

}  // namespace TW::RH::CoreLogic::Container
