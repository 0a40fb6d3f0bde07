// The component and widget types of this folder that content may name.
#include "ScenicLogic/FeatureComponents.h"

#include "Engine/ComponentRegistry.h"
#include "Engine/Ui/UiTemplate.h"
#include "ScenicLogic/Tutorial/TutorialBlockers.h"
#include "ScenicLogic/Tutorial/TutorialPointers.h"
#include "ScenicLogic/Tutorial/TutorialReporters.h"
#include "ScenicLogic/Tutorial/TutorialRunners.h"

namespace TW::RH::ScenicLogic {

// Scene components go into this registry, while interface widgets go into the separate one filled
// by RegisterTutorialWidgets; a new type of this folder needs a line in the matching function.
void RegisterTutorialComponents(Engine::ComponentRegistry& registry) {
  registry.Register<Tutorial::TutorialAppStartController>();
  registry.Register<Tutorial::TutorialMetaController>();
  registry.Register<Tutorial::TutorialBattleController>();
  registry.Register<Tutorial::TutorialHelperActiveSceneNode>();
  registry.Register<Tutorial::TutorialWorldArrow>();
  registry.Register<Tutorial::TutorialWorldText>();
  registry.Register<Tutorial::NpcArrow>();
}

// TutorialBlockerBase is not listed: it declares neither a kTypeName nor a Clone, which its
// concrete subclass TutorialBlockerBottomButton supplies.
void RegisterTutorialWidgets(Engine::Ui::WidgetRegistry& registry) {
  registry.Register<Tutorial::TutorialHelperClicking>();
  registry.Register<Tutorial::TutorialHelperWindow>();
  registry.Register<Tutorial::TutorialBlockerBottomButton>();
  registry.Register<Tutorial::TutorialSelectArrow>();
}

}  // namespace TW::RH::ScenicLogic
