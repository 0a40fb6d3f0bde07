/*
 * Registers the manager of the older selection record as a singleton, so that the container can
 * create it.
 */
#include "CoreLogic/Chapters/ChapterSelectionManager.h"

#include "CoreLogic/Container/ManagerRegistrations.h"
#include "CoreLogic/Container/ServiceCollection.h"

namespace TW::RH::CoreLogic::Container {

void RegisterChapterSelectionManager(ServiceCollection& services) {
  services.AddSingleton<Chapters::ChapterSelectionManager>();
}

}  // namespace TW::RH::CoreLogic::Container
