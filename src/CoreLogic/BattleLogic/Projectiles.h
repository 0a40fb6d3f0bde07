// The rules side of a projectile in flight, taken from a pool of the battle session for each shot and
// given back when its flight ends. The projectile view asks before each bounce, ricochet, pierce or
// return (`CanBounce`...) and reports it (`OnBounced`...); on contact it calls `ApplyProjectileDamage`.
//
// `SimpleProjectile` only forwards the contact to its shooter. `Projectile` (the hero's, enemies' and
// pets' shots) rolls the shooter's hit and scales it by the weapon pattern:
//   damage = hit x bounce x ricochet x pierce x return multipliers x (1 - front share, Main only)
//            x (1 - sequence share)          (a Headshot is never scaled)
// then delivers it, heals the shooter by vampirism on the scaled damage and applies the weapon's timed
// effects through the effect applier. Bounces compound; the ricochet and pierce multipliers are
// 1 - min(loss x count, 1), replaced at each event, allowed while the counter is below count - 1.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "CoreLogic/BattleLogic/DamageInterfaces.h"
#include "CoreLogic/BattleLogic/IBattleManager.h"
#include "CoreLogic/Characteristics/WeaponInfo.h"
#include "CoreLogic/Common/Pooling/IPoolItem.h"

namespace TW::RH::CoreLogic::Characteristics {
class BaseHealthCharacteristic;
class BaseProjectileDamageCharacteristic;
}  // namespace TW::RH::CoreLogic::Characteristics

namespace TW::RH::CoreLogic::BattleLogic::ActiveEffects {
class IEffectApplier;
}

namespace TW::RH::CoreLogic::Characters {
class ICharacter;
}

namespace TW::RH::CoreLogic::BattleLogic {

enum class ProjectileType : int32_t { Main = 0, Side = 1 };

// What a projectile view holds of its rules-side projectile.
class IProjectile {
 public:
  virtual ~IProjectile() = default;
  // The weapon pattern of the shot; none for a projectile that is not in flight.
  [[nodiscard]] virtual const std::shared_ptr<const Characteristics::WeaponInfo>& WeaponInfo() const = 0;
};

class SimpleProjectile : public IProjectile,
                         public IProjectileDamageApplier,
                         public Common::Pooling::IPoolItem,
                         public std::enable_shared_from_this<SimpleProjectile> {
 public:
  SimpleProjectile() = default;
  SimpleProjectile(const SimpleProjectile&) = delete;
  SimpleProjectile& operator=(const SimpleProjectile&) = delete;

  // Readies the projectile for one flight. Any of the pointers may be none; the projectile keeps the
  // shooter and its characteristics alive while it flies.
  virtual void Init(std::shared_ptr<ActiveEffects::IEffectApplier> effectApplier,
                    std::shared_ptr<IProjectileDamageApplier> damageApplier,
                    std::shared_ptr<const Characteristics::WeaponInfo> weaponInfo,
                    IBattleManager* battleManager,
                    std::shared_ptr<Characteristics::BaseProjectileDamageCharacteristic> damageCharacteristic,
                    std::shared_ptr<Characteristics::BaseHealthCharacteristic> ownerHealth,
                    ProjectileType type);

  [[nodiscard]] const std::shared_ptr<const Characteristics::WeaponInfo>& WeaponInfo() const override {
    return weaponInfo_;
  }
  // Forwards the contact to the shooter, which deals its own hit.
  void ApplyProjectileDamage(IProjectileDamageReceiver& receiver,
                             const HitInfoProjectile& projectileInfo) override;

  [[nodiscard]] bool CanBounce() const;
  void OnBounced();
  [[nodiscard]] bool CanRicochet() const;
  void OnRicochet();
  [[nodiscard]] bool CanPierce() const;
  void OnPierced();
  [[nodiscard]] float KnockBackDistance() const {
    return weaponInfo_ ? weaponInfo_->KnockBackDistance : 0.0f;
  }
  [[nodiscard]] bool CanKnockBack() const { return KnockBackDistance() > 0.0f; }
  [[nodiscard]] bool CanReturn() const { return weaponInfo_ && weaponInfo_->CanReturn; }
  [[nodiscard]] bool IsReturn() const { return returning_; }
  // The flight back: bounce, ricochet and pierce factors back to 1, the weapon's return factor on.
  void OnReturn();
  // The shooter's projectile speed factor, 1 without a damage characteristic.
  [[nodiscard]] float SpeedMultiplier() const;

  void SetReturnCallback(Common::Pooling::PoolReturnCallback callback) override {
    returnCallback_ = std::move(callback);
  }
  // Back to the pool, then cleared for the next flight; nothing for a projectile that is not in flight,
  // so a second return cannot hand one projectile to two shooters.
  void ReturnToPool() override;
  void SetActive(bool) override {}
  // Everything the next flight must not see: multipliers 1, counters 0, every reference dropped (the
  // way back to the pool stays).
  virtual void Reset();

 protected:
  std::shared_ptr<IProjectileDamageApplier> damageApplier_;
  // The damage applier as the attacker its hits name, or none.
  Characters::ICharacter* attacker_ = nullptr;
  IBattleManager* battleManager_ = nullptr;
  std::shared_ptr<Characteristics::BaseProjectileDamageCharacteristic> damageCharacteristic_;
  std::shared_ptr<Characteristics::BaseHealthCharacteristic> ownerHealthCharacteristic_;
  std::shared_ptr<const Characteristics::WeaponInfo> weaponInfo_;
  float bounceMultiplier_ = 1.0f;
  float ricochetMultiplier_ = 1.0f;
  float piercingMultiplier_ = 1.0f;
  float returnMultiplier_ = 1.0f;
  std::shared_ptr<ActiveEffects::IEffectApplier> effectApplier_;
  int32_t bounceCounter_ = 0;
  int32_t ricochetCounter_ = 0;
  int32_t pierceCounter_ = 0;
  bool returning_ = false;
  bool inFlight_ = false;
  Common::Pooling::PoolReturnCallback returnCallback_;
};

class Projectile : public SimpleProjectile {
 public:
  void Init(std::shared_ptr<ActiveEffects::IEffectApplier> effectApplier,
            std::shared_ptr<IProjectileDamageApplier> damageApplier,
            std::shared_ptr<const Characteristics::WeaponInfo> weaponInfo, IBattleManager* battleManager,
            std::shared_ptr<Characteristics::BaseProjectileDamageCharacteristic> damageCharacteristic,
            std::shared_ptr<Characteristics::BaseHealthCharacteristic> ownerHealth,
            ProjectileType type) override;
  // The full hit (see the header); nothing without a damage characteristic.
  void ApplyProjectileDamage(IProjectileDamageReceiver& receiver,
                             const HitInfoProjectile& projectileInfo) override;
  void Reset() override;

  [[nodiscard]] ProjectileType Type() const { return type_; }

 private:
  ProjectileType type_ = ProjectileType::Main;
};

// The session's pools of projectiles; the battle session implements it.
class IProjectilesSystem {
 public:
  virtual ~IProjectilesSystem() = default;
  // A full projectile initialised with these and the battle manager.
  [[nodiscard]] virtual std::shared_ptr<Projectile> GetProjectile(
      std::shared_ptr<ActiveEffects::IEffectApplier> effectApplier,
      std::shared_ptr<IProjectileDamageApplier> character,
      std::shared_ptr<const Characteristics::WeaponInfo> weaponInfo,
      std::shared_ptr<Characteristics::BaseProjectileDamageCharacteristic> damageCharacteristic,
      std::shared_ptr<Characteristics::BaseHealthCharacteristic> ownerHealth, ProjectileType type) = 0;
  // A simple projectile with the session's default weapon info, no damage characteristic, no owner
  // health and type Main.
  [[nodiscard]] virtual std::shared_ptr<SimpleProjectile> GetSimpleProjectile(
      std::shared_ptr<ActiveEffects::IEffectApplier> effectApplier,
      std::shared_ptr<IProjectileDamageApplier> damageApplier) = 0;
};

}  // namespace TW::RH::CoreLogic::BattleLogic
