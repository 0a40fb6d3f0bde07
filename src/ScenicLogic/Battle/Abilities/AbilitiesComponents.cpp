// The component and widget types of this folder that content may name.
#include "ScenicLogic/FeatureComponents.h"

#include "Engine/ComponentRegistry.h"
#include "ScenicLogic/Battle/Abilities/EffectContainer.h"
#include "ScenicLogic/Battle/Abilities/HolyEffectController.h"
#include "ScenicLogic/Battle/Abilities/PetEffectContainer.h"

namespace TW::RH::ScenicLogic {

void RegisterAbilitiesComponents(Engine::ComponentRegistry& registry) {
  registry.Register<Battle::Abilities::ColliderElement>();
  registry.Register<Battle::Abilities::EffectContainer>();
  registry.Register<Battle::Abilities::HolyEffectController>();
  registry.Register<Battle::Abilities::PetEffectContainer>();
}

}  // namespace TW::RH::ScenicLogic
