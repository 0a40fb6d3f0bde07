#include "CoreLogic/License/LicenseManager.h"

#include "CoreLogic/StateLoading/JsonStateCode.h"

template class TW::RH::CoreLogic::StateManager<TW::RH::CoreLogic::License::LicenseManager::SavedRecord>;
template class TW::RH::CoreLogic::StateLoading::JsonState<TW::RH::CoreLogic::License::LicenseManager::SavedRecord>;
