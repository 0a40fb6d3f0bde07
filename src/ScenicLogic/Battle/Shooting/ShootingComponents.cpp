// The component and widget types of this folder that content may name.
#include "ScenicLogic/FeatureComponents.h"

#include "Engine/ComponentRegistry.h"
#include "ScenicLogic/Battle/Shooting/ExpandingProjectileController.h"
#include "ScenicLogic/Battle/Shooting/ProjectileAbilityEffects.h"
#include "ScenicLogic/Battle/Shooting/ProjectileController.h"
#include "ScenicLogic/Battle/Shooting/ProjectileDespawnDelay.h"
#include "ScenicLogic/Battle/Shooting/ProjectileEmitter.h"
#include "ScenicLogic/Battle/Shooting/ProjectileManager.h"
#include "ScenicLogic/Battle/Shooting/TrailRendererController.h"

namespace TW::RH::ScenicLogic {

// Each call registers one type by template argument alone, so a new component of this folder needs
// its own line here before content can name it. Plain records such as AbilityEffect have a field
// list but no line here.
void RegisterShootingComponents(Engine::ComponentRegistry& registry) {
  registry.Register<Battle::Shooting::ProjectileController>();
  // The other six types registered here have their field lists in ShootingFields.cpp; this one has
  // none there.
  registry.Register<Battle::Shooting::ProjectileManager>();
  registry.Register<Battle::Shooting::ProjectileEmitter>();
  registry.Register<Battle::Shooting::ProjectileDespawnDelay>();
  registry.Register<Battle::Shooting::TrailRendererController>();
  registry.Register<Battle::Shooting::ProjectileAbilityEffects>();
  registry.Register<Battle::Shooting::ExpandingProjectileController>();
}

}  // namespace TW::RH::ScenicLogic
