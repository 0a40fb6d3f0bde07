// The two sides of a hit: what can be hit by projectiles or by contact, and what deals such hits.
#pragma once

#include <memory>
#include <string>

#include "CoreLogic/BattleLogic/HitInfo.h"

namespace TW::RH::CoreLogic::Characters {
class IEnemy;
}

namespace TW::RH::CoreLogic::BattleLogic {

namespace ActiveEffects {
class IEffectReceiver;
}

// Everything projectiles can hit: every battle character.
class IProjectileDamageReceiver {
 public:
  virtual ~IProjectileDamageReceiver() = default;
  [[nodiscard]] virtual bool IsBoss() const = 0;
  // True once the receiver took a projectile hit.
  [[nodiscard]] virtual bool IsDamageRecievedOnce() const = 0;
  [[nodiscard]] virtual float Health() const = 0;
  [[nodiscard]] virtual float MaxHP() const = 0;
  // Takes a projectile or effect hit.
  virtual void Hit(const HitInfo& hit) = 0;

  // The receiver as an enemy, or none; asked on every hit, so cheaper than a cast.
  [[nodiscard]] virtual Characters::IEnemy* AsEnemy() { return nullptr; }
  // The receiver as the carrier of timed effects, shared so that effects can follow it; none when it
  // takes none.
  [[nodiscard]] virtual std::shared_ptr<ActiveEffects::IEffectReceiver> AsEffectReceiver() { return nullptr; }
};

// What takes body-contact and area hits (the hero and enemies). Named apart from the projectile `Hit`
// because the hero and enemies take the two differently.
class ICollisionDamageReciever {
 public:
  virtual ~ICollisionDamageReciever() = default;
  virtual void CollisionHit(const HitInfo& hit) = 0;
};

// Deals the hit of a projectile that touched `receiver`.
class IProjectileDamageApplier {
 public:
  virtual ~IProjectileDamageApplier() = default;
  virtual void ApplyProjectileDamage(IProjectileDamageReceiver& receiver,
                                     const HitInfoProjectile& projectileInfo) = 0;
};

// Deals a contact hit: enemies touching the hero, the containers of active abilities touching enemies.
class ICollisionDamageApplier {
 public:
  virtual ~ICollisionDamageApplier() = default;
  virtual void ApplyCollisionHit(ICollisionDamageReciever& receiver, const std::string& source,
                                 ActiveEffects::ActiveEffectKind effectKind) = 0;
};

}  // namespace TW::RH::CoreLogic::BattleLogic
