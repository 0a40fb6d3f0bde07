#include "CoreLogic/Meta/TimeReward/TimeRewardManager.h"

#include "CoreLogic/Container/ManagerRegistrations.h"
#include "CoreLogic/Container/ServiceCollection.h"
#include "CoreLogic/StateLoading/JsonStateCode.h"

template class TW::RH::CoreLogic::StateManager<TW::RH::CoreLogic::Meta::TimeReward::TimeRewardManager::SavedRecord>;
template class TW::RH::CoreLogic::StateLoading::JsonState<TW::RH::CoreLogic::Meta::TimeReward::TimeRewardManager::SavedRecord>;

namespace TW::RH::CoreLogic::Container {

void RegisterTimeRewardManager(ServiceCollection& services) {
  services.AddSingleton<Meta::TimeReward::TimeRewardManager>();
}

}  // namespace TW::RH::CoreLogic::Container
