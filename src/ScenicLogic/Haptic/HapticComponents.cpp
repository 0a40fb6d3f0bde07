// The component and widget types of this folder that content may name.
#include "ScenicLogic/FeatureComponents.h"

#include "Engine/ComponentRegistry.h"
#include "ScenicLogic/Haptic/HapticController.h"

namespace TW::RH::ScenicLogic {

void RegisterHapticComponents(Engine::ComponentRegistry& registry) {
  registry.Register<Haptic::HapticController>();
}

}  // namespace TW::RH::ScenicLogic
