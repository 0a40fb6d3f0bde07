#include "CoreLogic/Items/FreeResurrectionManager.h"

#include "CoreLogic/StateLoading/JsonStateCode.h"

template class TW::RH::CoreLogic::StateManager<TW::RH::CoreLogic::Items::FreeResurrectionManager::SavedRecord>;
template class TW::RH::CoreLogic::StateLoading::JsonState<TW::RH::CoreLogic::Items::FreeResurrectionManager::SavedRecord>;
