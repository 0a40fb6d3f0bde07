// The weapon records of shots without a weapon of their own: made from the projectile asset and shared
// between shots of one pattern only.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "CoreLogic/Characteristics/WeaponInfo.h"
#include "ScenicLogic/Battle/Shooting/Projectile.h"
#include "ScenicLogic/Battle/Shooting/ShotWeapons.h"

namespace TW::RH::Tests::Shooting {
namespace {

namespace Sh = TW::RH::ScenicLogic::Battle::Shooting;

TEST(ShotWeapons, ShotsOfOnePatternShareARecordAndEveryOtherPatternGetsItsOwn) {
  Sh::Projectile plain;
  Sh::Projectile twice;
  twice.BounceCount = 2.7f;
  Sh::Projectile half;
  half.BounceCount = 0.5f;
  const struct {
    const char* what;
    const Sh::Projectile* asset;
    bool canReturn;
    float knockBack;
    bool bouncing;
    int bounces;
  } rows[] = {
      {"no asset", nullptr, false, 0.0f, false, 0},
      {"a plain asset", &plain, false, 0.0f, false, 0},
      {"bounces truncated", &twice, false, 0.0f, true, 2},
      {"under one bounce still bounces", &half, false, 0.0f, true, 0},
      {"returning", &plain, true, 0.0f, false, 0},
      {"pushing", &plain, false, 1.5f, false, 0},
  };
  Sh::ShotWeapons weapons;
  std::vector<const CoreLogic::Characteristics::WeaponInfo*> made;
  for (const auto& row : rows) {
    SCOPED_TRACE(row.what);
    const auto weapon = weapons.For(row.asset, row.canReturn, row.knockBack);
    ASSERT_NE(weapon, nullptr);
    EXPECT_EQ(weapon->IsBouncing, row.bouncing);
    EXPECT_EQ(weapon->BounceCount, row.bounces);
    EXPECT_EQ(weapon->CanReturn, row.canReturn);
    EXPECT_FLOAT_EQ(weapon->KnockBackDistance, row.knockBack);
    EXPECT_EQ(weapons.For(row.asset, row.canReturn, row.knockBack), weapon) << "asked again: the same record";
    made.push_back(weapon.get());
  }
  // "no asset" and "a plain asset" ask for the same pattern; every other row is a pattern of its own.
  EXPECT_EQ(made[0], made[1]);
  for (size_t i = 1; i < made.size(); ++i)
    for (size_t j = i + 1; j < made.size(); ++j)
      EXPECT_NE(made[i], made[j]) << rows[i].what << " / " << rows[j].what;
}

}  // namespace
}  // namespace TW::RH::Tests::Shooting
