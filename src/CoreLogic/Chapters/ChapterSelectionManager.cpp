#include "CoreLogic/Chapters/ChapterSelectionManager.h"

#include "CoreLogic/Container/ManagerRegistrations.h"
#include "CoreLogic/Container/ServiceCollection.h"
#include "CoreLogic/StateLoading/JsonStateCode.h"

template class TW::RH::CoreLogic::StateManager<TW::RH::CoreLogic::Chapters::ChapterSelectionManager::SavedRecord>;
template class TW::RH::CoreLogic::StateLoading::JsonState<TW::RH::CoreLogic::Chapters::ChapterSelectionManager::SavedRecord>;

namespace TW::RH::CoreLogic::Container {

void RegisterChapterSelectionManager(ServiceCollection& services) {
  services.AddSingleton<Chapters::ChapterSelectionManager>();
}

}  // namespace TW::RH::CoreLogic::Container
