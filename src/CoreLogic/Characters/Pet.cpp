/*
 * Derives a pet's numbers from its item and keeps its damage characteristic in step with them.
 * Construction and later updates both go through `UpdatePetData`, while health is made only once.
 */
#include "CoreLogic/Characters/Pet.h"

namespace TW::RH::CoreLogic::Characters {

// The initializers below read the member `EquipmentData`, which is declared first and so already
// holds the moved pointer. A null item gives speed 1, chance 0 and multiplier 1.
PetData::PetData(std::shared_ptr<const Equipment::EquipmentData> equipmentData, float projectileDamage)
    : EquipmentData(std::move(equipmentData)),
      ProjectileDamage(projectileDamage),
      AttackSpeed(EquipmentData ? EquipmentData->GetFloatParam("attack_speed_mod", 1.0f) : 1.0f),
      CriticalChance(EquipmentData ? EquipmentData->GetFloatParam("crit_chance", 0.0f) : 0.0f),
      CritMultiplier(EquipmentData ? EquipmentData->GetFloatParam("crit_multiplier", 1.0f) : 1.0f),
      EquipmentId(EquipmentData ? EquipmentData->ID() : std::string()) {}

Pet::Pet(BattleLogic::IBattleManager& battleManager, PetData data)
    : Character(battleManager), data_(std::move(data)) {
  healthCharacteristic_ =
      std::make_shared<Characteristics::BaseHealthCharacteristic>(data_.MaxHp, 0.0f, 0.0f, random_);
  UpdatePetData(data_);
}

void Pet::UpdatePetData(PetData data) {
  data_ = std::move(data);
  // The multiplier goes before the chance; both are floats, so swapping them would still compile.
  projectileDamageCharacteristic_ = std::make_shared<Characteristics::PetProjectileDamageCharacteristic>(
      data_.ProjectileDamage, data_.CritMultiplier, data_.CriticalChance, random_);
}

std::shared_ptr<BattleLogic::Projectile> Pet::GetProjectile(
    std::shared_ptr<const Characteristics::WeaponInfo> weaponInfo) {
  return GetOwnProjectile(std::move(weaponInfo));
}

}  // namespace TW::RH::CoreLogic::Characters
