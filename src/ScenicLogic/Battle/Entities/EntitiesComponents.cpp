// The component types of this folder that content may name; the enemies' folder registers its own.
#include "ScenicLogic/FeatureComponents.h"

#include "Engine/ComponentRegistry.h"
#include "ScenicLogic/Battle/Entities/Altar/MercenaryAltarController.h"
#include "ScenicLogic/Battle/Entities/Altar/MercenaryAltarTrigger.h"
#include "ScenicLogic/Battle/Entities/MercenaryController.h"
#include "ScenicLogic/Battle/Entities/MercenaryPatrolController.h"
#include "ScenicLogic/Battle/Entities/MercenaryShopTrigger.h"
#include "ScenicLogic/Battle/Entities/Npcs/NpcCharacters.h"
#include "ScenicLogic/Battle/Entities/Npcs/NpcMetaController.h"
#include "ScenicLogic/Battle/Entities/PatrolmanAttackController.h"
#include "ScenicLogic/Battle/Entities/PatrolmanController.h"
#include "ScenicLogic/Battle/Entities/Pets/PetAbilitiesController.h"
#include "ScenicLogic/Battle/Entities/Pets/PetController.h"
#include "ScenicLogic/Battle/Entities/Pets/Shooting/PetAttackController.h"
#include "ScenicLogic/Battle/Entities/Traps/CycleMovingTrap.h"
#include "ScenicLogic/Battle/Entities/Traps/TrapBlade.h"

namespace TW::RH::ScenicLogic {

// Register takes each class as a template argument, so the class has to be complete here, and a
// new component needs both its include above and a line in this list. The call order sets up no
// link between components; objects that refer to each other do so through handles in their own
// field lists.
void RegisterEntitiesComponents(Engine::ComponentRegistry& registry) {
  registry.Register<Battle::Entities::Traps::CycleMovingTrap>();
  registry.Register<Battle::Entities::Traps::TrapBlade>();
  registry.Register<Battle::Entities::Pets::PetController>();
  registry.Register<Battle::Entities::Pets::PetAnimationController>();
  registry.Register<Battle::Entities::Pets::Shooting::PetAttackController>();
  registry.Register<Battle::Entities::Pets::PetAbilitiesController>();
  registry.Register<Battle::Entities::Altar::MercenaryAltarController>();
  registry.Register<Battle::Entities::Altar::MercenaryAltarTrigger>();
  // A mercenary post is built from this component and MercenaryPatrolController, which it reaches
  // through a handle that content fills in.
  registry.Register<Battle::Entities::MercenaryController>();
  registry.Register<Battle::Entities::MercenaryPatrolController>();
  registry.Register<Battle::Entities::MercenaryShopTrigger>();
  // This class lives directly in TW::RH, not in Battle::Entities like its neighbours, hence the
  // full name.
  registry.Register<TW::RH::PatrolmanAttackController>();
  // MercenaryPatrolController looks for this component in the copy of its patrolman template; if
  // it finds none, it logs an error and destroys the copy.
  registry.Register<Battle::Entities::PatrolmanController>();
  registry.Register<Battle::Entities::Npcs::AngelController>();
  registry.Register<Battle::Entities::Npcs::DemonController>();
  registry.Register<Battle::Entities::Npcs::FortuneTellerController>();
  registry.Register<Battle::Entities::Npcs::EngineerController>();
  registry.Register<Battle::Entities::Npcs::NpcMetaController>();
}

}  // namespace TW::RH::ScenicLogic
