#include "CoreLogic/Items/FreeResurrectionManager.h"

#include "CoreLogic/Container/ManagerRegistrations.h"
#include "CoreLogic/Container/ServiceCollection.h"
#include "CoreLogic/StateLoading/JsonStateCode.h"

template class TW::RH::CoreLogic::StateManager<TW::RH::CoreLogic::Items::FreeResurrectionManager::SavedRecord>;
template class TW::RH::CoreLogic::StateLoading::JsonState<TW::RH::CoreLogic::Items::FreeResurrectionManager::SavedRecord>;

namespace TW::RH::CoreLogic::Container {

void RegisterFreeResurrectionManager(ServiceCollection& services) {
  services.AddSingleton<Items::FreeResurrectionManager>();
}

}  // namespace TW::RH::CoreLogic::Container
