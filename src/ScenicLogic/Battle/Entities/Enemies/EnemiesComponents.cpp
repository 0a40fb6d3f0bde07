// The component types of the enemies' folder that content may name.
#include "ScenicLogic/FeatureComponents.h"

#include "Engine/ComponentRegistry.h"
#include "ScenicLogic/Battle/Entities/Enemies/CollisionDamageDetector.h"
#include "ScenicLogic/Battle/Entities/Enemies/EnemiesManager.h"
#include "ScenicLogic/Battle/Entities/Enemies/EnemyAnimationController.h"
#include "ScenicLogic/Battle/Entities/Enemies/EnemyAttackController.h"
#include "ScenicLogic/Battle/Entities/Enemies/EnemyController.h"
#include "ScenicLogic/Battle/Entities/Enemies/EnemyEquipmentController.h"
#include "ScenicLogic/Battle/Entities/Enemies/EnemyFxController.h"
#include "ScenicLogic/Battle/Entities/Enemies/SelectionController.h"

namespace TW::RH::ScenicLogic {

// Each type is registered through its template argument alone, so a new component of this folder
// that content should name needs its own line here and its header above.
void RegisterEnemiesComponents(Engine::ComponentRegistry& registry) {
  registry.Register<Battle::Entities::Enemies::EnemyController>();
  registry.Register<Battle::Entities::Enemies::CollisionDamageDetector>();
  registry.Register<Battle::Entities::Enemies::EnemyAnimationController>();
  registry.Register<Battle::Entities::Enemies::EnemyEquipmentController>();
  registry.Register<Battle::Entities::Enemies::SelectionController>();
  registry.Register<Battle::Entities::Enemies::EnemyFxController>();
  // This type and EnemyHeroicViewController have no include under their own names; their
  // declarations arrive through the headers listed above. Before removing an include that seems to
  // serve no line here, check which types it declares, since Register needs them.
  registry.Register<Battle::Entities::Enemies::EnemyUniqueFxController>();
  registry.Register<Battle::Entities::Enemies::EnemyHeroicViewController>();
  registry.Register<Battle::Entities::Enemies::EnemiesManager>();
  registry.Register<Battle::Entities::Enemies::EnemyAttackController>();
}

}  // namespace TW::RH::ScenicLogic
