// The component and widget types of this folder that content may name.
#include "ScenicLogic/FeatureComponents.h"

#include "Engine/ComponentRegistry.h"
#include "ScenicLogic/Battle/Loot/LootControllers.h"
#include "ScenicLogic/Battle/Loot/LootSpawnController.h"

namespace TW::RH::ScenicLogic {

void RegisterLootComponents(Engine::ComponentRegistry& registry) {
  registry.Register<Battle::Loot::ParticleLootController>();
  registry.Register<Battle::Loot::EquipmentLootController>();
  registry.Register<Battle::Loot::LootSpawnController>();
  registry.Register<Battle::Loot::LootView>();
  registry.Register<Battle::Loot::ParticleColorByRarity>();
}

}  // namespace TW::RH::ScenicLogic
