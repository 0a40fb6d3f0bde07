#include "ScenicLogic/ScenicComponents.h"

#include "Engine/ComponentRegistry.h"
#include "ScenicLogic/SceneManagement/LoadingScreen/LoadingScreenController.h"

namespace TW::RH::ScenicLogic {

void RegisterScenicComponents(Engine::ComponentRegistry& registry) {
  registry.Register<SceneManagement::LoadingScreen::LoadingScreenController>();
}

}  // namespace TW::RH::ScenicLogic
