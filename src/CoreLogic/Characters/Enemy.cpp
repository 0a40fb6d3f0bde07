/*
 * Turns the hits an enemy receives into health loss and builds the contact hits it deals. Both
 * ways of being hit meet in `TakeHit`, which adds a signed resistance and weakness adjustment to
 * the damage before the health characteristic takes it. The adjustment reads the parameters last
 * set on the enemy and also records each match, so working it out changes state.
 */
#include "CoreLogic/Characters/Enemy.h"

namespace TW::RH::CoreLogic::Characters {

using BattleLogic::HitInfo;
using BattleLogic::HitType;
using BattleLogic::ActiveEffects::ActiveEffectKind;

// `data` has been moved from by the time the body runs, so the body reads `data_`. The two
// characteristics are assigned there because they are members of the base class.
Enemy::Enemy(EnemyData data, std::shared_ptr<const IEnemySettings> settings,
             BattleLogic::IBattleManager& battleManager,
             const BattleLogic::ActiveEffects::ActiveEffectsManager& activeEffectsManager)
    : Character(battleManager),
      resistWeaponMatchCharacteristic_(
          std::make_shared<ResistSystem::ResistWeaponMatchCharacteristic>(random_)),
      activeEffectsManager_(activeEffectsManager),
      data_(std::move(data)),
      settings_(std::move(settings)) {
  healthCharacteristic_ =
      std::make_shared<Characteristics::BaseHealthCharacteristic>(data_.MaxHp(), 0.0f, 0.0f, random_);
  projectileDamageCharacteristic_ = std::make_shared<Characteristics::BaseProjectileDamageCharacteristic>(
      data_.ProjectileDamage(), random_);
}

void Enemy::Hit(const HitInfo& hit) {
  TakeHit(hit);
  // Set after the damage is applied, so code that runs during `ApplyDamage` still sees the earlier
  // value.
  isDamageRecievedOnce_ = true;
}

void Enemy::CollisionHit(const HitInfo& hit) {
  TakeHit(hit);
}

void Enemy::TakeHit(const HitInfo& hit) {
  // With damage 100, resistance 0.3 and weakness 0.1 to the same id, the adjustment is -30 + 10 =
  // -20 and the total is 80.
  const float total = hit.Damage() + CalculateDamageWithResistance(hit.Damage(), hit);
  healthCharacteristic_->ApplyDamage(total, hit.Kind(), hit);
}

void Enemy::ApplyCollisionHit(BattleLogic::ICollisionDamageReciever& receiver, const std::string& source,
                              ActiveEffectKind) {
  // The zero vectors fill the projectile record, which is there to carry `source`.
  receiver.CollisionHit(
      HitInfo(HitType::Collision, data_.CollisionDamage(), this,
              BattleLogic::HitInfoProjectile({0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f}, source)));
}

float Enemy::CalculateDamageWithResistance(float baseDamage, const HitInfo& hit) {
  static const std::string kPhysical(PhysicalResistID);
  const std::string& id = hit.ActiveEffectKind() == ActiveEffectKind::Empty
                              ? kPhysical
                              : activeEffectsManager_.GetIdByKind(hit.ActiveEffectKind());
  float adjustment = 0.0f;
  // Resistance and weakness are looked up independently, so an id found in both is recorded twice
  // and both shares count; an id in neither leaves the adjustment at 0.
  if (const auto resistance = resistsParams_.Resistance.find(id);
      resistance != resistsParams_.Resistance.end()) {
    resistWeaponMatchCharacteristic_->PopulateResistsWeaponMatches(id, hit, true);
    adjustment -= resistance->second * baseDamage;
  }
  if (const auto weakness = resistsParams_.Weakness.find(id); weakness != resistsParams_.Weakness.end()) {
    resistWeaponMatchCharacteristic_->PopulateResistsWeaponMatches(id, hit, false);
    adjustment += weakness->second * baseDamage;
  }
  return adjustment;
}

std::shared_ptr<BattleLogic::Projectile> Enemy::GetProjectile(
    std::shared_ptr<const Characteristics::WeaponInfo> weaponInfo) {
  return GetOwnProjectile(std::move(weaponInfo));
}

}  // namespace TW::RH::CoreLogic::Characters
