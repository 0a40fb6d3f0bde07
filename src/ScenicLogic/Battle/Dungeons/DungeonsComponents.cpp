// The component types of the dungeons that content may name: the templates' pieces, the entrances, the
// runs' controller and the two windows.
#include "Engine/ComponentRegistry.h"
#include "ScenicLogic/Battle/Dungeons/Dungeon.h"
#include "ScenicLogic/Battle/Dungeons/DungeonExitTrigger.h"
#include "ScenicLogic/Battle/Dungeons/DungeonLogic/BossDungeon.h"
#include "ScenicLogic/Battle/Dungeons/DungeonRespawnTimer.h"
#include "ScenicLogic/Battle/Dungeons/DungeonsController.h"
#include "ScenicLogic/Battle/Dungeons/UI/InDungeonVisibility.h"
#include "ScenicLogic/Battle/UI/WindowManagement/Windows/Dungeons/DungeonEnterWindow.h"
#include "ScenicLogic/Battle/UI/WindowManagement/Windows/Dungeons/DungeonPlace.h"
#include "ScenicLogic/Battle/UI/WindowManagement/Windows/Dungeons/DungeonRestartWindow.h"
#include "ScenicLogic/FeatureComponents.h"

namespace TW::RH::ScenicLogic {

// Each call passes only a type, so a further component of the dungeons that content should name
// needs its own line here. DungeonsCache has none because content does not place it:
// DungeonsController creates and owns it.
void RegisterDungeonsComponents(Engine::ComponentRegistry& registry) {
  registry.Register<Battle::Dungeons::Dungeon>();
  // The derived type is registered beside its base, so a template's root may carry either one.
  // DungeonsCache::Get asks the root for a Dungeon and works with the result through that base
  // type.
  registry.Register<Battle::Dungeons::DungeonLogic::BossDungeon>();
  registry.Register<Battle::Dungeons::DungeonExitTrigger>();
  registry.Register<Battle::Dungeons::DungeonRespawnTimer>();
  registry.Register<Battle::Dungeons::DungeonsController>();
  registry.Register<Battle::Dungeons::UI::InDungeonVisibility>();
  registry.Register<Battle::UI::WindowManagement::Windows::Dungeons::DungeonPlace>();
  registry.Register<Battle::UI::WindowManagement::Windows::Dungeons::DungeonEnterWindow>();
  registry.Register<Battle::UI::WindowManagement::Windows::Dungeons::DungeonRestartWindow>();
}

}  // namespace TW::RH::ScenicLogic
