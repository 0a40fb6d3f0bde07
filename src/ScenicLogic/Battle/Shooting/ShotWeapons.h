// `ShotWeapons` hands out the weapon records of shots that have no weapon of their own (an enemy's, an
// effect's, an ally's): what the projectile asset asks for (bounces, return, knock-back). Each distinct
// record is made once and then shared, so firing allocates none; a record is only read once made.
#pragma once

#include <memory>
#include <vector>

namespace TW::RH::CoreLogic::Characteristics {
struct WeaponInfo;
}

namespace TW::RH::ScenicLogic::Battle::Shooting {

struct Projectile;

class ShotWeapons {
 public:
  ShotWeapons();
  ~ShotWeapons();
  ShotWeapons(ShotWeapons&&) noexcept;
  ShotWeapons& operator=(ShotWeapons&&) noexcept;

  // The record for shots of `asset` (none: a plain shot): bouncing as the asset bounces, returning when
  // `canReturn`, pushing by `knockBackDistance`.
  [[nodiscard]] std::shared_ptr<const CoreLogic::Characteristics::WeaponInfo> For(
      const Projectile* asset, bool canReturn = false, float knockBackDistance = 0.0f);

 private:
  std::vector<std::shared_ptr<const CoreLogic::Characteristics::WeaponInfo>> made_;
};

}  // namespace TW::RH::ScenicLogic::Battle::Shooting
