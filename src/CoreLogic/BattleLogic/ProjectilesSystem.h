// The battle session's two pools of rules-side projectiles: every shooter takes its shots from here, and
// each projectile gives itself back when its flight ends, to be reused by a later shot.
#pragma once

#include <memory>

#include "CoreLogic/BattleLogic/Projectiles.h"
#include "CoreLogic/Common/Pooling/Pool.h"

namespace TW::RH::CoreLogic::BattleLogic {

// Makes a fresh full projectile: bounce, ricochet, piercing and return multipliers at 1.
class ProjectilesFactory final : public Common::Pooling::ISpawnFactory<Projectile> {
 public:
  [[nodiscard]] std::shared_ptr<Projectile> Spawn() override { return std::make_shared<Projectile>(); }
};

class SimpleProjectilesFactory final : public Common::Pooling::ISpawnFactory<SimpleProjectile> {
 public:
  [[nodiscard]] std::shared_ptr<SimpleProjectile> Spawn() override {
    return std::make_shared<SimpleProjectile>();
  }
};

class ProjectilesSystem final : public IProjectilesSystem {
 public:
  // `battleManager` is handed to every projectile and must outlive the system.
  explicit ProjectilesSystem(IBattleManager& battleManager);

  [[nodiscard]] std::shared_ptr<Projectile> GetProjectile(
      std::shared_ptr<ActiveEffects::IEffectApplier> effectApplier,
      std::shared_ptr<IProjectileDamageApplier> character,
      std::shared_ptr<const Characteristics::WeaponInfo> weaponInfo,
      std::shared_ptr<Characteristics::BaseProjectileDamageCharacteristic> damageCharacteristic,
      std::shared_ptr<Characteristics::BaseHealthCharacteristic> ownerHealth, ProjectileType type) override;
  [[nodiscard]] std::shared_ptr<SimpleProjectile> GetSimpleProjectile(
      std::shared_ptr<ActiveEffects::IEffectApplier> effectApplier,
      std::shared_ptr<IProjectileDamageApplier> damageApplier) override;

  // Projectiles back from their flight and waiting for the next shot.
  [[nodiscard]] size_t IdleProjectiles() const { return projectiles_.IdleCount(); }
  [[nodiscard]] size_t IdleSimpleProjectiles() const { return simpleProjectiles_.IdleCount(); }

 private:
  IBattleManager& battleManager_;
  Common::Pooling::Pool<Projectile> projectiles_;
  Common::Pooling::Pool<SimpleProjectile> simpleProjectiles_;
  std::shared_ptr<const Characteristics::WeaponInfo> defaultWeaponInfo_;
};

}  // namespace TW::RH::CoreLogic::BattleLogic
