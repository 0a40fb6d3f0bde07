/*
 * Builds the hits that plain characters and pets deal, a pet's being critical when its draw falls
 * within its chance.
 */
#include "CoreLogic/Characteristics/BaseProjectileDamageCharacteristic.h"

#include <cmath>

namespace TW::RH::CoreLogic::Characteristics {

using BattleLogic::HitInfo;
using BattleLogic::HitType;

HitInfo BaseProjectileDamageCharacteristic::GetHit(BattleLogic::IProjectileDamageReceiver&) {
  return HitInfo(HitType::Normal, std::trunc(BaseDamage));
}

HitInfo PetProjectileDamageCharacteristic::GetHit(BattleLogic::IProjectileDamageReceiver&) {
  // Drawn even when the chance is 0, so each pet hit advances the generator by one and `random_`
  // must not be null.
  const double r = random_->NextDouble();
  if (CritChance != 0.0f && r <= CritChance) return HitInfo(HitType::Crit, CritMultiplier * CurrentDamage);
  return HitInfo(HitType::Normal, CurrentDamage);
}

}  // namespace TW::RH::CoreLogic::Characteristics
