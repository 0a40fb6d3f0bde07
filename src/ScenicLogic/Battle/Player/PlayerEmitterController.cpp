/*
 * Picks the muzzle point for one projectile of a wave and the layout for a weapon type, both as
 * non-owning pointers that may be null.
 */
#include "ScenicLogic/Battle/Player/PlayerEmitterController.h"

#include <algorithm>

namespace TW::RH::ScenicLogic::Battle::Player {

Battle::Shooting::ProjectileEmitter* EmittersController::GetEmitter(int number, int count) const {
  if (emmiters.empty()) return nullptr;
  // With three emitters, a wave of 2 takes indices 1 and 2; in a wave of 4, number 3 gives 4,
  // clamped to 2.
  const int index = std::clamp(number + (count % 2 == 0 ? 1 : 0), 0, static_cast<int>(emmiters.size()) - 1);
  return emmiters[static_cast<size_t>(index)].Get();
}

WeaponEmitters* PlayerEmitterController::GetEmitters(CoreLogic::Equipment::WeaponType type) const {
  for (const auto& entry : emitters)
    if (entry.weaponType == type) return entry.Emitter();
  return nullptr;
}

}  // namespace TW::RH::ScenicLogic::Battle::Player
