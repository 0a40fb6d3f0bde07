// The component and widget types of this folder that content may name.
#include "ScenicLogic/FeatureComponents.h"

#include "Engine/ComponentRegistry.h"
#include "ScenicLogic/Injection/DontDestroySceneNode.h"

namespace TW::RH::ScenicLogic {

void RegisterInjectionComponents(Engine::ComponentRegistry& registry) {
  registry.Register<Injection::DontDestroySceneNode>();
}

}  // namespace TW::RH::ScenicLogic
