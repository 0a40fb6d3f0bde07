#include "CoreLogic/License/LicenseManager.h"

#include "CoreLogic/Container/ManagerRegistrations.h"
#include "CoreLogic/Container/ServiceCollection.h"
#include "CoreLogic/StateLoading/JsonStateCode.h"

template class TW::RH::CoreLogic::StateManager<TW::RH::CoreLogic::License::LicenseManager::SavedRecord>;
template class TW::RH::CoreLogic::StateLoading::JsonState<TW::RH::CoreLogic::License::LicenseManager::SavedRecord>;

namespace TW::RH::CoreLogic::Container {

void RegisterLicenseManager(ServiceCollection& services) {
  services.AddSingleton<License::LicenseManager>();
}

}  // namespace TW::RH::CoreLogic::Container
