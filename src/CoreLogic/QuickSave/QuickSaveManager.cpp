#include "CoreLogic/QuickSave/QuickSaveManager.h"

#include "CoreLogic/Container/ManagerRegistrations.h"
#include "CoreLogic/Container/ServiceCollection.h"
#include "CoreLogic/StateLoading/JsonStateCode.h"

template class TW::RH::CoreLogic::StateManager<TW::RH::CoreLogic::QuickSave::QuickSaveManager::SavedRecord>;
template class TW::RH::CoreLogic::StateLoading::JsonState<TW::RH::CoreLogic::QuickSave::QuickSaveManager::SavedRecord>;

namespace TW::RH::CoreLogic::Container {

void RegisterQuickSaveManager(ServiceCollection& services) {
  services.AddSingleton<QuickSave::QuickSaveManager>();
}

}  // namespace TW::RH::CoreLogic::Container
