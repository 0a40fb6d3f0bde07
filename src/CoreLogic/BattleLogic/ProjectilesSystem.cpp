/*
 * Serves shots from two pools, one of full projectiles and one of simple ones. Both getters take
 * an item from their pool and run Init on it before handing it out, so the caller receives a
 * projectile already set up for its flight. The battle manager is passed on as a plain pointer,
 * which the projectile does not own.
 */
#include "CoreLogic/BattleLogic/ProjectilesSystem.h"

namespace TW::RH::CoreLogic::BattleLogic {

ProjectilesSystem::ProjectilesSystem(IBattleManager& battleManager)
    : battleManager_(battleManager),
      projectiles_(std::make_shared<ProjectilesFactory>()),
      simpleProjectiles_(std::make_shared<SimpleProjectilesFactory>()),
      defaultWeaponInfo_(std::make_shared<const Characteristics::WeaponInfo>()) {}

std::shared_ptr<Projectile> ProjectilesSystem::GetProjectile(
    std::shared_ptr<ActiveEffects::IEffectApplier> effectApplier,
    std::shared_ptr<IProjectileDamageApplier> character,
    std::shared_ptr<const Characteristics::WeaponInfo> weaponInfo,
    std::shared_ptr<Characteristics::BaseProjectileDamageCharacteristic> damageCharacteristic,
    std::shared_ptr<Characteristics::BaseHealthCharacteristic> ownerHealth, ProjectileType type) {
  auto projectile = projectiles_.GetItem();
  projectile->Init(std::move(effectApplier), std::move(character), std::move(weaponInfo), &battleManager_,
                   std::move(damageCharacteristic), std::move(ownerHealth), type);
  return projectile;
}

std::shared_ptr<SimpleProjectile> ProjectilesSystem::GetSimpleProjectile(
    std::shared_ptr<ActiveEffects::IEffectApplier> effectApplier,
    std::shared_ptr<IProjectileDamageApplier> damageApplier) {
  // All simple projectiles share the one default weapon info made in the constructor, so no
  // settings object is allocated per shot. With no damage characteristic, their speed factor is 1.
  auto projectile = simpleProjectiles_.GetItem();
  projectile->Init(std::move(effectApplier), std::move(damageApplier), defaultWeaponInfo_, &battleManager_,
                   nullptr, nullptr, ProjectileType::Main);
  return projectile;
}

}  // namespace TW::RH::CoreLogic::BattleLogic
