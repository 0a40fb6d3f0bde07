#include "CoreLogic/QuickSave/QuickSaveManager.h"

#include "CoreLogic/StateLoading/JsonStateCode.h"

template class TW::RH::CoreLogic::StateManager<TW::RH::CoreLogic::QuickSave::QuickSaveManager::SavedRecord>;
template class TW::RH::CoreLogic::StateLoading::JsonState<TW::RH::CoreLogic::QuickSave::QuickSaveManager::SavedRecord>;
