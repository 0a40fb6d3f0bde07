// The component and widget types of this folder that content may name.
#include "ScenicLogic/FeatureComponents.h"

#include "Engine/ComponentRegistry.h"
#include "ScenicLogic/Battle/Aiming/AimingLineController.h"
#include "ScenicLogic/Battle/BattleController.h"
#include "ScenicLogic/Battle/CameraResolution/CameraResolutionController.h"
#include "ScenicLogic/Battle/Characters/CharacterFxController.h"
#include "ScenicLogic/Battle/Rooms/Rooms.h"

namespace TW::RH::ScenicLogic {

// Registration goes by type alone, and a call covers just the type it names. Room and Rooms, for
// example, come from one header and still take a call each.
void RegisterBattleComponents(Engine::ComponentRegistry& registry) {
  registry.Register<Battle::Characters::CharacterFxController>();
  registry.Register<Battle::Characters::FxController>();
  registry.Register<Battle::Rooms::Room>();
  registry.Register<Battle::Rooms::Rooms>();
  registry.Register<Battle::CameraResolution::CameraResolutionController>();
  registry.Register<Battle::CameraResolution::CameraMainController>();
  registry.Register<Battle::BattleController>();
  // A further component type of this folder that content should name needs its own call in this
  // list, with its header included above.
  registry.Register<Battle::Aiming::AimingLineController>();
}

}  // namespace TW::RH::ScenicLogic
