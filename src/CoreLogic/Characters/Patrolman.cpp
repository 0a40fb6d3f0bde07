/*
 * Gives a patrolman its health and damage characteristics and its projectiles. The constructor and
 * `ChangeDamage` share one builder that reads `data_`, so the data must be set before it runs.
 */
#include "CoreLogic/Characters/Patrolman.h"

#include <utility>

namespace TW::RH::CoreLogic::Characters {

Patrolman::Patrolman(BattleLogic::IBattleManager& battleManager, PatrolmanData data)
    : Character(battleManager), data_(data) {
  BuildCharacteristics();
}

void Patrolman::BuildCharacteristics() {
  healthCharacteristic_ =
      std::make_shared<Characteristics::BaseHealthCharacteristic>(0.0f, 0.0f, 0.0f, random_);
  projectileDamageCharacteristic_ = std::make_shared<Characteristics::PetProjectileDamageCharacteristic>(
      data_.ProjectileDamage, 0.0f, 0.0f, random_);
}

void Patrolman::ChangeDamage(int32_t damage) {
  data_.ProjectileDamage = static_cast<float>(damage);
  // Both characteristics are replaced, so a pointer copied earlier still refers to the old object.
  BuildCharacteristics();
}

std::shared_ptr<BattleLogic::Projectile> Patrolman::GetProjectile(
    std::shared_ptr<const Characteristics::WeaponInfo> weaponInfo) {
  return GetOwnProjectile(std::move(weaponInfo));
}

}  // namespace TW::RH::CoreLogic::Characters
