/*
 * Finds or makes the weapon record matching four values: bouncing, bounce count, return and
 * knock-back. The list is searched from the front and only grows, so it stays as short as the
 * number of distinct combinations asked for.
 */
#include "ScenicLogic/Battle/Shooting/ShotWeapons.h"

#include "CoreLogic/Characteristics/WeaponInfo.h"
#include "ScenicLogic/Battle/Shooting/Projectile.h"

namespace TW::RH::ScenicLogic::Battle::Shooting {

using CoreLogic::Characteristics::WeaponInfo;

ShotWeapons::ShotWeapons() = default;
ShotWeapons::~ShotWeapons() = default;
// Declaring the moves leaves the class without copy operations, so a list of records has one
// owner.
ShotWeapons::ShotWeapons(ShotWeapons&&) noexcept = default;
ShotWeapons& ShotWeapons::operator=(ShotWeapons&&) noexcept = default;

std::shared_ptr<const WeaponInfo> ShotWeapons::For(const Projectile* asset, bool canReturn,
                                                   float knockBackDistance) {
  // With no asset and default arguments the values are false, 0, false and 0, and every such call
  // gets the same record.
  const bool bouncing = asset != nullptr && asset->BounceCount > 0.0f;
  const int32_t bounces = asset != nullptr ? asset->WholeBounceCount() : 0;
  for (const auto& weapon : made_) {
    // Knock-back is compared exactly, so 1.0 and 1.01 make two records.
    if (weapon->IsBouncing == bouncing && weapon->BounceCount == bounces && weapon->CanReturn == canReturn &&
        weapon->KnockBackDistance == knockBackDistance)
      return weapon;
  }
  auto weapon = std::make_shared<WeaponInfo>();
  weapon->IsBouncing = bouncing;
  weapon->BounceCount = bounces;
  weapon->CanReturn = canReturn;
  weapon->KnockBackDistance = knockBackDistance;
  made_.push_back(weapon);
  return weapon;
}

}  // namespace TW::RH::ScenicLogic::Battle::Shooting
