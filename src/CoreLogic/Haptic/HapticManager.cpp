#include "CoreLogic/Haptic/HapticManager.h"

#include "CoreLogic/Container/ManagerRegistrations.h"
#include "CoreLogic/Container/ServiceCollection.h"
#include "CoreLogic/StateLoading/JsonStateCode.h"

template class TW::RH::CoreLogic::StateManager<TW::RH::CoreLogic::Haptic::HapticManager::SavedRecord>;
template class TW::RH::CoreLogic::StateLoading::JsonState<TW::RH::CoreLogic::Haptic::HapticManager::SavedRecord>;

namespace TW::RH::CoreLogic::Container {

void RegisterHapticManager(ServiceCollection& services) {
  services.AddSingleton<Haptic::HapticManager>();
}

}  // namespace TW::RH::CoreLogic::Container
