#include "CoreLogic/Meta/TimeReward/TimeRewardManager.h"

#include "CoreLogic/StateLoading/JsonStateCode.h"

template class TW::RH::CoreLogic::StateManager<TW::RH::CoreLogic::Meta::TimeReward::TimeRewardManager::SavedRecord>;
template class TW::RH::CoreLogic::StateLoading::JsonState<TW::RH::CoreLogic::Meta::TimeReward::TimeRewardManager::SavedRecord>;
