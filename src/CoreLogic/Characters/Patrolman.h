// `Patrolman` is the rules-side character of a mercenary's patrolman: an armed ally of the chapter world
// with no health of its own whose shots carry the mercenary's patrolman damage. `PatrolmanData` holds its
// numbers.
#pragma once

#include <cstdint>
#include <memory>

#include "CoreLogic/Characters/Character.h"
#include "CoreLogic/Characters/IPatrolman.h"

namespace TW::RH::CoreLogic::Characters {

struct PatrolmanData {
  explicit PatrolmanData(int32_t damage) : ProjectileDamage(static_cast<float>(damage)) {}

  float ProjectileDamage;
  float AttackSpeed = 1.0f;
  float MaxHp = 0.0f;
};

class Patrolman final : public Character, public IPatrolman {
 public:
  Patrolman(BattleLogic::IBattleManager& battleManager, PatrolmanData data);

  [[nodiscard]] bool IsBoss() const override { return false; }
  [[nodiscard]] float ProjectileDamage() const override {
    return projectileDamageCharacteristic_->BaseDamage;
  }
  [[nodiscard]] float GetProjectileDamage(const BattleLogic::HitInfo& hit) const override {
    return hit.Damage();
  }
  // A main projectile of this character's damage, with no effect applier; none without pools.
  [[nodiscard]] std::shared_ptr<BattleLogic::Projectile> GetProjectile(
      std::shared_ptr<const Characteristics::WeaponInfo> weaponInfo);
  using Character::GetProjectile;
  [[nodiscard]] const PatrolmanData& Data() const { return data_; }
  // The damage characteristic is made anew: no critical hits, `damage` as its base.
  void ChangeDamage(int32_t damage);
  void Dispose() { DisposeActiveEffects(); }

 private:
  void BuildCharacteristics();

  PatrolmanData data_;
};

}  // namespace TW::RH::CoreLogic::Characters
