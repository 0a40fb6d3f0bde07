#include "CoreLogic/Haptic/HapticManager.h"

#include "CoreLogic/StateLoading/JsonStateCode.h"

template class TW::RH::CoreLogic::StateManager<TW::RH::CoreLogic::Haptic::HapticManager::SavedRecord>;
template class TW::RH::CoreLogic::StateLoading::JsonState<TW::RH::CoreLogic::Haptic::HapticManager::SavedRecord>;
