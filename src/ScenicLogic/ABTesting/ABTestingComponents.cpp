// The component and widget types of this folder that content may name.
#include "ScenicLogic/FeatureComponents.h"

#include "Engine/ComponentRegistry.h"
#include "ScenicLogic/ABTesting/ABTestSceneNode.h"

namespace TW::RH::ScenicLogic {

void RegisterABTestingComponents(Engine::ComponentRegistry& registry) {
  registry.Register<ABTesting::ABTestSceneNode>();
  registry.Register<ABTesting::CameraABTest>();
}

}  // namespace TW::RH::ScenicLogic
