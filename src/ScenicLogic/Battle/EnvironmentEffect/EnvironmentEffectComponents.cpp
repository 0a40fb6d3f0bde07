// The component and widget types of this folder that content may name.
#include "ScenicLogic/FeatureComponents.h"

#include "Engine/ComponentRegistry.h"
#include "ScenicLogic/Battle/EnvironmentEffect/AimingEEController.h"
#include "ScenicLogic/Battle/EnvironmentEffect/BlobShadow.h"
#include "ScenicLogic/Battle/EnvironmentEffect/CollisionEEController.h"
#include "ScenicLogic/Battle/EnvironmentEffect/EEShooting.h"
#include "ScenicLogic/Battle/EnvironmentEffect/EnemyShootingEEController.h"
#include "ScenicLogic/Battle/EnvironmentEffect/EnvironmentEffectController.h"
#include "ScenicLogic/Battle/EnvironmentEffect/EnvironmentEffectMetaController.h"
#include "ScenicLogic/Battle/EnvironmentEffect/ParticleController.h"
#include "ScenicLogic/Battle/EnvironmentEffect/PetCollisiongEEController.h"
#include "ScenicLogic/Battle/EnvironmentEffect/PetShootingEEController.h"
#include "ScenicLogic/Battle/EnvironmentEffect/SpawnEEController.h"

namespace TW::RH::ScenicLogic {

// A type missing from this list cannot be named by content, so a new component of this folder
// needs a line here as well as its include above. A type that reads JSON keys also needs its field
// list in EnvironmentEffectFields.cpp.
void RegisterEnvironmentEffectComponents(Engine::ComponentRegistry& registry) {
  registry.Register<Battle::EnvironmentEffect::ParticleController>();
  registry.Register<Battle::EnvironmentEffect::EnvironmentEffectController>();
  // LastingEEController and SingleEEController share the header of EnvironmentEffectController,
  // but each needs its own registration, as registering the base does not cover them.
  registry.Register<Battle::EnvironmentEffect::LastingEEController>();
  registry.Register<Battle::EnvironmentEffect::SingleEEController>();
  registry.Register<Battle::EnvironmentEffect::SpawnEEController>();
  registry.Register<Battle::EnvironmentEffect::CollisionEEController>();
  registry.Register<Battle::EnvironmentEffect::AimingEEController>();
  // Neither the two blob shadows nor EnvironmentEffectMetaController has a list in
  // EnvironmentEffectFields.cpp.
  registry.Register<Battle::EnvironmentEffect::BlobShadowEnemy>();
  registry.Register<Battle::EnvironmentEffect::BlobShadowProjectile>();
  registry.Register<Battle::EnvironmentEffect::EnvironmentEffectMetaController>();
  // Registered on its own because the shooting effects hold it by handle, as a component of its
  // own, rather than as a base class.
  registry.Register<Battle::EnvironmentEffect::EEShooting>();
  registry.Register<Battle::EnvironmentEffect::EnemyShootingEEController>();
  registry.Register<Battle::EnvironmentEffect::PetShootingEEController>();
  registry.Register<Battle::EnvironmentEffect::PetCollisiongEEController>();
}

}  // namespace TW::RH::ScenicLogic
