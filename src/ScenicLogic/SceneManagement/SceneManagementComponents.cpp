// The component and widget types of this folder that content may name.
#include "ScenicLogic/FeatureComponents.h"

#include "Engine/ComponentRegistry.h"
#include "ScenicLogic/SceneManagement/LoadingScreen/LoadingScreenController.h"

namespace TW::RH::ScenicLogic {

void RegisterSceneManagementComponents(Engine::ComponentRegistry& registry) {
  registry.Register<SceneManagement::LoadingScreen::LoadingScreenController>();
}

}  // namespace TW::RH::ScenicLogic
