#include "CoreLogic/Chapters/ChapterSelectionManager.h"

#include "CoreLogic/StateLoading/JsonStateCode.h"

template class TW::RH::CoreLogic::StateManager<TW::RH::CoreLogic::Chapters::ChapterSelectionManager::SavedRecord>;
template class TW::RH::CoreLogic::StateLoading::JsonState<TW::RH::CoreLogic::Chapters::ChapterSelectionManager::SavedRecord>;
