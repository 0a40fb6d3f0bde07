// How ability effects find what they change on a holder: each asks for the holder interface it needs and
// gets none when the holder lacks it or has not built that characteristic yet.
#pragma once

#include <memory>

#include "CoreLogic/Characteristics/CharacteristicHolders.h"
#include "CoreLogic/Characteristics/HealthCharacteristic.h"
#include "CoreLogic/Characteristics/ProjectileDamageCharacteristic.h"
#include "CoreLogic/Characteristics/WeaponCharacteristic.h"
#include "CoreLogic/Characters/Character.h"

namespace TW::RH::CoreLogic::BattleLogic::Abilities {

// Whether the character implements every holder interface named.
template <class... Holders>
[[nodiscard]] bool Implements(const Characters::Character& character) {
  return ((dynamic_cast<const Holders*>(&character) != nullptr) && ...);
}

[[nodiscard]] inline std::shared_ptr<Characteristics::ProjectileDamageCharacteristic> DamageOf(
    Characteristics::ICharacteristicHolder& holder) {
  const auto* damageHolder = dynamic_cast<Characteristics::IProjectileDamageCharacteristicHolder*>(&holder);
  return damageHolder != nullptr ? damageHolder->ProjectileDamageCharacteristic() : nullptr;
}

[[nodiscard]] inline std::shared_ptr<Characteristics::HealthCharacteristic> HealthOf(
    Characteristics::ICharacteristicHolder& holder) {
  const auto* healthHolder = dynamic_cast<Characteristics::IHealthCharacteristicHolder*>(&holder);
  return healthHolder != nullptr ? healthHolder->HealthCharacteristic() : nullptr;
}

[[nodiscard]] inline std::shared_ptr<Characteristics::WeaponCharacteristic> WeaponCharacteristicOf(
    Characteristics::ICharacteristicHolder& holder) {
  const auto* weaponHolder = dynamic_cast<Characteristics::IWeaponCharacteristicHolder*>(&holder);
  return weaponHolder != nullptr ? weaponHolder->WeaponCharacteristic() : nullptr;
}

// The weapon info of the holder's weapon characteristic, or none.
[[nodiscard]] inline Characteristics::WeaponInfo* WeaponInfoOf(
    Characteristics::ICharacteristicHolder& holder) {
  const auto weapon = WeaponCharacteristicOf(holder);
  return weapon ? weapon->Info().get() : nullptr;
}

}  // namespace TW::RH::CoreLogic::BattleLogic::Abilities
