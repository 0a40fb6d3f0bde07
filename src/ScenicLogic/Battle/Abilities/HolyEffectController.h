// `HolyEffectController` fires an enemy's holy volleys: one projectile per authored emitter, fanned out by
// each emitter's angle around a base direction (the hit's direction for the holy touch, world forward for
// the death nova), flying as the hero's projectiles and striking enemies only, with the damage of the
// effect that released them. Volleys run on alone: several may fly at once, and one that fails (a
// projectile the pool cannot make) ends there while the projectiles already armed fly on.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Common/Json/Fields.h"
#include "Common/Math/Vector.h"
#include "CoreLogic/BattleLogic/DamageInterfaces.h"
#include "CoreLogic/BattleLogic/HitInfo.h"
#include "Engine/Object.h"
#include "Engine/Tasks/Cancellation.h"
#include "Engine/Tasks/Task.h"
#include "ScenicLogic/Battle/Entities/Enemies/EnemyCompanions.h"
#include "ScenicLogic/Battle/Shooting/ProjectileEmitter.h"
#include "ScenicLogic/Battle/Shooting/ShotAssets.h"
#include "ScenicLogic/Injection/InjectableSceneBehaviour.h"

namespace TW::RH::CoreLogic::BattleLogic {
class IBattleManager;
}
namespace TW::RH::ScenicLogic::Battle::Shooting {
class ShootingAssets;
}

namespace TW::RH::ScenicLogic::Battle::Abilities {

// One projectile of a volley: where it leaves from and what flies at which angle.
struct EmitterInfo {
  Engine::Handle<Shooting::ProjectileEmitter> emmiter;
  Shooting::ProjectileSettings projectileSettings;

  [[nodiscard]] Shooting::ProjectileEmitter* Emmiter() const { return emmiter.Get(); }
  [[nodiscard]] const Shooting::ProjectileSettings& Settings() const { return projectileSettings; }

  // Keys: ScenicLogic/Battle/Abilities/AbilitiesFields.cpp
  static const Json::Fields<EmitterInfo>& JsonFields();
};

class HolyEffectController final : public Injection::InjectableSceneBehaviour,
                                   public Entities::Enemies::IHolyEffectController {
 public:
  static constexpr std::string_view kFullTypeName = "TW.RH.ScenicLogic.Battle.Abilities.HolyEffectController";

  // Keys: ScenicLogic/Battle/Abilities/AbilitiesFields.cpp
  static const Json::Fields<HolyEffectController>& JsonFields();

  HolyEffectController();
  ~HolyEffectController() override;

  // The shooting assets the emitters' projectiles are read from.
  void InjectServices(CoreLogic::Container::IServiceProvider& provider) override;
  // Also takes the battle, whose projectiles system makes the volleys' rules-side projectiles.
  void Init(Entities::Enemies::EnemyController& view,
            const std::shared_ptr<Entities::Enemies::ProjectilePoolTable>& poolTable) override;
  // `projectileInfo` (may be none) gives the base direction; without one, or with no direction, world
  // forward.
  void InvokeHolyTouch(std::shared_ptr<CoreLogic::BattleLogic::IProjectileDamageApplier> damageApplier,
                       const CoreLogic::BattleLogic::HitInfoProjectile* projectileInfo) override;
  void InvokeDeathNova(std::shared_ptr<CoreLogic::BattleLogic::IProjectileDamageApplier> damageApplier,
                       const CoreLogic::BattleLogic::HitInfoProjectile* projectileInfo) override;

  // The tags the volleys' projectiles seek and collide with.
  [[nodiscard]] static const std::vector<std::string>& TargetTags();
  [[nodiscard]] const std::vector<EmitterInfo>& HolyTouchEmmiters() const { return holyTouchEmmiters_; }
  [[nodiscard]] const std::vector<EmitterInfo>& DeathNovaEmmiters() const { return deathNovaEmmiters_; }

  void OnDestroy() override;

 private:
  void Invoke(const std::vector<EmitterInfo>& emitters,
              std::shared_ptr<CoreLogic::BattleLogic::IProjectileDamageApplier> damageApplier,
              const CoreLogic::BattleLogic::HitInfoProjectile* projectileInfo);
  Engine::Tasks::Task<void> Volley(
      std::vector<EmitterInfo> emitters,
      std::shared_ptr<CoreLogic::BattleLogic::IProjectileDamageApplier> damageApplier, Vector3 direction,
      Engine::Tasks::CancellationToken life);
  void ResolveProjectiles(std::vector<EmitterInfo>& emitters);

  std::vector<EmitterInfo> holyTouchEmmiters_;
  std::vector<EmitterInfo> deathNovaEmmiters_;

  Engine::Handle<Entities::Enemies::EnemyController> enemyController_;
  std::shared_ptr<Entities::Enemies::ProjectilePoolTable> projectilePoolTable_;
  std::shared_ptr<CoreLogic::BattleLogic::IBattleManager> battleManager_;
  std::shared_ptr<Shooting::ShootingAssets> shootingAssets_;
  Engine::Tasks::CancellationSource life_;
};

}  // namespace TW::RH::ScenicLogic::Battle::Abilities
