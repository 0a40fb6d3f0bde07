/*
 * Copies the equipped weapon's traits into a battle weapon and keeps its effect list free of
 * repeats.
 */
#include "CoreLogic/Characteristics/WeaponInfo.h"

#include <algorithm>

#include "CoreLogic/Characteristics/CharacteristicsManager.h"

namespace TW::RH::CoreLogic::Characteristics {

WeaponInfo::WeaponInfo(const CharacteristicsManager& characteristics)
    : WeaponType(characteristics.WeaponType()),
      WeaponId(characteristics.WeaponId()),
      KnockBackDistance(characteristics.KnockBackDistance()),
      CanReturn(characteristics.IsReturnableWeapon()) {}

void WeaponInfo::AddEffectData(const std::string& abilityId, const std::string& effectId) {
  EffectParams entry{abilityId, effectId};
  // Both ids must match: the same effect granted by two abilities is kept twice, once for each
  // ability.
  if (std::find(ActiveEffects.begin(), ActiveEffects.end(), entry) != ActiveEffects.end()) return;
  ActiveEffects.push_back(std::move(entry));
}

}  // namespace TW::RH::CoreLogic::Characteristics
