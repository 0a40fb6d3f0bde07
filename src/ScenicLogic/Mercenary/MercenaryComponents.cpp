// The component and widget types of this folder that content may name.
#include "ScenicLogic/FeatureComponents.h"

#include "Engine/ComponentRegistry.h"
#include "ScenicLogic/Mercenary/MercenariesController.h"

namespace TW::RH::ScenicLogic {

void RegisterMercenaryComponents(Engine::ComponentRegistry& registry) {
  registry.Register<Mercenary::MercenariesController>();
}

}  // namespace TW::RH::ScenicLogic
