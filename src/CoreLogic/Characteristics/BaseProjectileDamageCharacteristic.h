// The outgoing damage of a battle character: what its hits deal and how fast its projectiles fly.
// Enemies use this plain kind; the hero's and pets' kinds roll critical hits and headshots.
#pragma once

#include <memory>

#include "CoreLogic/Characteristics/Characteristic.h"

namespace TW::RH::CoreLogic::BattleLogic {
class HitInfo;
class IProjectileDamageReceiver;
}  // namespace TW::RH::CoreLogic::BattleLogic

namespace TW::RH::CoreLogic::Characteristics {

class BaseProjectileDamageCharacteristic : public Characteristic {
 public:
  BaseProjectileDamageCharacteristic(float baseDamage, std::shared_ptr<TW::RH::Common::SystemRandom> random)
      : Characteristic(std::move(random)), BaseDamage(baseDamage), CurrentDamage(baseDamage) {}

  // Always 1 for the plain kind; setting it does nothing.
  [[nodiscard]] virtual float DamageBonus() const { return 1.0f; }
  virtual void SetDamageBonus(float) {}
  // The hit this character deals to `receiver`: for the plain kind a Normal hit of the whole part of the
  // base damage, at least 1, with no attacker, projectile data or effect.
  [[nodiscard]] virtual BattleLogic::HitInfo GetHit(BattleLogic::IProjectileDamageReceiver& receiver);
  // Rebuilds from the character's sources; the plain kind has none.
  virtual void Reset() {}

  float BaseDamage;
  float CurrentDamage;
  // Multiplies the flight speed of this character's projectiles.
  float SpeedMultiplier = 1.0f;
};

// A pet's damage: a critical hit when one draw falls within its chance.
class PetProjectileDamageCharacteristic : public BaseProjectileDamageCharacteristic {
 public:
  PetProjectileDamageCharacteristic(float baseDamage, float critMultiplier, float critChance,
                                    std::shared_ptr<TW::RH::Common::SystemRandom> random)
      : BaseProjectileDamageCharacteristic(baseDamage, std::move(random)),
        CritMultiplier(critMultiplier),
        CritChance(critChance) {}

  [[nodiscard]] BattleLogic::HitInfo GetHit(BattleLogic::IProjectileDamageReceiver& receiver) override;

  float CritMultiplier;
  float CritChance;
};

}  // namespace TW::RH::CoreLogic::Characteristics
