// The component types of the chapter world's gates and home base that content may name.
#include "Engine/ComponentRegistry.h"
#include "ScenicLogic/FeatureComponents.h"
#include "ScenicLogic/Gate.h"
#include "ScenicLogic/GateRoot.h"
#include "ScenicLogic/HomeExchangeZone.h"

namespace TW::RH::ScenicLogic {

void RegisterWorldComponents(Engine::ComponentRegistry& registry) {
  registry.Register<Gate>();
  registry.Register<GateRoot>();
  registry.Register<HomeExchangeZone>();
}

}  // namespace TW::RH::ScenicLogic
