#include "CoreLogic/UserIP/UserIpManager.h"

#include "CoreLogic/Container/ManagerRegistrations.h"
#include "CoreLogic/Container/ServiceCollection.h"
#include "CoreLogic/StateLoading/JsonStateCode.h"

template class TW::RH::CoreLogic::StateManager<TW::RH::CoreLogic::UserIP::UserIpManager::SavedRecord>;
template class TW::RH::CoreLogic::StateLoading::JsonState<TW::RH::CoreLogic::UserIP::UserIpManager::SavedRecord>;

namespace TW::RH::CoreLogic::Container {

void RegisterUserIpManager(ServiceCollection& services) {
  services.AddSingleton<UserIP::UserIpManager>();
}

}  // namespace TW::RH::CoreLogic::Container
