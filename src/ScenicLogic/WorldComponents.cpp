// The component types of the chapter world's gates, home base, merchant spots and breakable objects that content may name.
#include "Engine/ComponentRegistry.h"
#include "ScenicLogic/BreakableObjects/BreakableObjectAnimation.h"
#include "ScenicLogic/BreakableObjects/BreakableObjectController.h"
#include "ScenicLogic/BreakableObjects/BreakableObjectSpawner.h"
#include "ScenicLogic/FeatureComponents.h"
#include "ScenicLogic/Gate.h"
#include "ScenicLogic/GateRoot.h"
#include "ScenicLogic/HomeExchangeZone.h"
#include "ScenicLogic/ShopSpawn/ObjectSpawnAnimatorController.h"
#include "ScenicLogic/ShopSpawn/ShopSpawnController.h"
#include "ScenicLogic/ShopSpawn/ShopSpawnsController.h"

namespace TW::RH::ScenicLogic {

void RegisterWorldComponents(Engine::ComponentRegistry& registry) {
  registry.Register<BreakableObjects::BreakableObjectAnimation>();
  registry.Register<BreakableObjects::BreakableObjectController>();
  registry.Register<BreakableObjects::BreakableObjectSpawner>();
  registry.Register<Gate>();
  registry.Register<GateRoot>();
  registry.Register<HomeExchangeZone>();
  registry.Register<ShopSpawn::ObjectSpawnAnimatorController>();
  registry.Register<ShopSpawn::ShopSpawnController>();
  registry.Register<ShopSpawn::ShopSpawnsController>();
}

}  // namespace TW::RH::ScenicLogic
