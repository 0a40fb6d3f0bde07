// `Pet` is the rules-side model of a pet item worn in a pet slot, fighting beside the hero with its own
// projectiles; `PetData` holds its numbers, derived from the item and the hero's damage.
#pragma once

#include <memory>
#include <string>

#include "CoreLogic/Characters/Character.h"
#include "CoreLogic/Equipment/EquipmentData.h"

namespace TW::RH::CoreLogic::Characters {

struct PetData {
  // `projectileDamage` is the pet's whole damage; the rest is read from the item's parameters.
  PetData(std::shared_ptr<const Equipment::EquipmentData> equipmentData, float projectileDamage);

  std::shared_ptr<const Equipment::EquipmentData> EquipmentData;
  float ProjectileDamage;
  // "attack_speed_mod", default 1.
  float AttackSpeed;
  // "crit_chance", default 0.
  float CriticalChance;
  // "crit_multiplier", default 1.
  float CritMultiplier;
  std::string EquipmentId;
  float MaxHp = 100.0f;
};

class IPet {
 public:
  virtual ~IPet() = default;
  // A pooled full projectile of the pet's hit; none when the session has no pools.
  [[nodiscard]] virtual std::shared_ptr<BattleLogic::Projectile> GetProjectile(
      std::shared_ptr<const Characteristics::WeaponInfo> weaponInfo) = 0;
  [[nodiscard]] virtual const PetData& Data() const = 0;
  virtual void UpdatePetData(PetData data) = 0;
};

class Pet final : public Character, public IPet {
 public:
  // Health 100 with no dodge and no vampirism; the damage of `data`.
  Pet(BattleLogic::IBattleManager& battleManager, PetData data);

  [[nodiscard]] bool IsBoss() const override { return false; }
  [[nodiscard]] float ProjectileDamage() const override {
    return projectileDamageCharacteristic_->BaseDamage;
  }
  // A hit on the pet counts as dealt.
  [[nodiscard]] float GetProjectileDamage(const BattleLogic::HitInfo& hit) const override {
    return hit.Damage();
  }
  [[nodiscard]] std::shared_ptr<BattleLogic::Projectile> GetProjectile(
      std::shared_ptr<const Characteristics::WeaponInfo> weaponInfo) override;
  using Character::GetProjectile;
  [[nodiscard]] const PetData& Data() const override { return data_; }
  // Keeps the health; the damage characteristic is made anew from `data` (earlier changes to it are lost).
  void UpdatePetData(PetData data) override;
  // Ends every timed effect the pet carries.
  void Dispose() { DisposeActiveEffects(); }

 private:
  PetData data_;
};

}  // namespace TW::RH::CoreLogic::Characters
