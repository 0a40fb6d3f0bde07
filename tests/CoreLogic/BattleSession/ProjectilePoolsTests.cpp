/*
 * Checks how projectiles are handed out, returned and reused. The fixture tests run the pools over
 * a fake battle and compare pointers to tell a reused projectile from a new one. The last test
 * starts a whole session and lets the hero and an enemy hurt each other with projectiles obtained
 * through the characters themselves.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "CoreLogic/BattleFakes.h"
#include "CoreLogic/BattleLogic/ProjectilesSystem.h"
#include "CoreLogic/Characteristics/BaseHealthCharacteristic.h"
#include "CoreLogic/SessionWorld.h"

namespace TW::RH::Tests::Session {
namespace {

using CL::BattleLogic::Projectile;
using CL::BattleLogic::ProjectileType;
using CL::Characteristics::WeaponInfo;

// Builds a new weapon on each call, so comparing pointers tells which weapon a projectile carries.
std::shared_ptr<const WeaponInfo> Bouncing(int32_t count) {
  auto weapon = std::make_shared<WeaponInfo>();
  weapon->IsBouncing = true;
  weapon->BounceCount = count;
  return weapon;
}

// Ignores its hits: the tests that use it count contacts on the shooter's side, so its health
// never matters.
struct Target final : CL::BattleLogic::IProjectileDamageReceiver {
  bool IsBoss() const override { return false; }
  bool IsDamageRecievedOnce() const override { return false; }
  float Health() const override { return 1.0f; }
  float MaxHP() const override { return 1.0f; }
  void Hit(const CL::BattleLogic::HitInfo&) override {}
};

class ProjectilePools : public ::testing::Test {
 protected:
  std::shared_ptr<Projectile> Take(std::shared_ptr<const WeaponInfo> weapon, ProjectileType type) {
    return pools.GetProjectile(nullptr, nullptr, std::move(weapon), nullptr, nullptr, type);
  }

  // Has to stay declared before the pools, which are constructed from it; members are built in
  // declaration order.
  Battle::FakeBattleManager battle;
  CL::BattleLogic::ProjectilesSystem pools{battle};
};

TEST_F(ProjectilePools, AReturnedProjectileComesBackCleanForTheNextShotOldestFirst) {
  const auto first = Take(Bouncing(1), ProjectileType::Side);
  const auto second = Take(Bouncing(1), ProjectileType::Side);
  ASSERT_NE(first, second);
  // With a BounceCount of 1 a single bounce uses up the allowance. That makes the later CanBounce
  // check meaningful, as it can pass only if the counter was reset on the way through the pool.
  first->OnBounced();
  EXPECT_FALSE(first->CanBounce());
  first->ReturnToPool();
  second->ReturnToPool();
  EXPECT_EQ(pools.IdleProjectiles(), 2u);

  const auto weapon = Bouncing(1);
  const auto reused = Take(weapon, ProjectileType::Main);
  // The pool is a queue here: first went back before second, so first is taken now and second by
  // the next call, which leaves 0 idle.
  EXPECT_EQ(reused, first) << "the one that came back first";
  EXPECT_EQ(reused->WeaponInfo(), weapon);
  EXPECT_EQ(reused->Type(), ProjectileType::Main);
  EXPECT_TRUE(reused->CanBounce()) << "its counters start again";
  EXPECT_EQ(Take(Bouncing(1), ProjectileType::Main), second);
  EXPECT_EQ(pools.IdleProjectiles(), 0u);

  // Every later flight goes back as well: the way back survives the clearing.
  reused->ReturnToPool();
  EXPECT_EQ(Take(Bouncing(1), ProjectileType::Main), first);
}

TEST_F(ProjectilePools, AProjectileReturnedTwiceIsHandedToOneShooterOnly) {
  const auto shot = Take(Bouncing(1), ProjectileType::Main);
  shot->ReturnToPool();
  shot->ReturnToPool();
  // The second return must not queue the projectile again. With two entries for one object, the
  // two calls below would both get it, and two shooters would steer the same projectile.
  EXPECT_EQ(pools.IdleProjectiles(), 1u);
  // Takes the single idle projectile, so the next call finds the pool empty and has to get another
  // one.
  const auto a = Take(nullptr, ProjectileType::Main);
  const auto b = Take(nullptr, ProjectileType::Main);
  EXPECT_NE(a, b);
}

TEST_F(ProjectilePools, SimpleProjectilesShareTheDefaultWeaponAndForwardTheContactToTheShooter) {
  // Counts the contacts forwarded to it, which shows whether a projectile still knows its shooter.
  struct Shooter : CL::BattleLogic::IProjectileDamageApplier {
    void ApplyProjectileDamage(CL::BattleLogic::IProjectileDamageReceiver&,
                               const CL::BattleLogic::HitInfoProjectile&) override {
      ++contacts;
    }
    int contacts = 0;
  };
  const auto shooter = std::make_shared<Shooter>();
  const auto a = pools.GetSimpleProjectile(nullptr, shooter);
  const auto b = pools.GetSimpleProjectile(nullptr, shooter);
  ASSERT_NE(a->WeaponInfo(), nullptr);
  // Compares pointers, not contents: both shots must refer to one default weapon.
  EXPECT_EQ(a->WeaponInfo(), b->WeaponInfo());
  EXPECT_FLOAT_EQ(a->SpeedMultiplier(), 1.0f) << "no damage characteristic";
  Target receiver;
  a->ApplyProjectileDamage(receiver, {});
  EXPECT_EQ(shooter->contacts, 1);
  a->ReturnToPool();
  EXPECT_EQ(pools.IdleSimpleProjectiles(), 1u);
  EXPECT_EQ(pools.IdleProjectiles(), 0u) << "two separate pools";
  // The test still owns the shooter, so a count that stays at 1 shows that the projectile dropped
  // its link, not that the shooter was gone.
  a->ApplyProjectileDamage(receiver, {});
  EXPECT_EQ(shooter->contacts, 1) << "a returned projectile holds no shooter";
}

TEST(SessionProjectiles, TheHeroAndAnEnemyShootWithProjectilesOfTheSessionThatHurt) {
  Device device;
  SessionWorld world(device);
  ASSERT_EQ(world.StartSession(), nullptr);
  auto& battle = *world.battle;
  ASSERT_NE(battle.ProjectilesSystem(), nullptr);
  const auto enemy =
      battle.EnemyFactory()->CreateEnemy("mob_a", std::make_shared<Battle::FakeEnemySettings>(), 1.0f);
  const auto& hero = battle.Player();

  for (const auto type : {ProjectileType::Main, ProjectileType::Side}) {
    const auto shot = hero->GetProjectile(type);
    ASSERT_NE(shot, nullptr);
    EXPECT_EQ(shot->Type(), type);
    // Read again for each type, because the shot before has already lowered the health.
    const float before = enemy->Health();
    shot->ApplyProjectileDamage(*enemy, {});
    EXPECT_LT(enemy->Health(), before);
    shot->ReturnToPool();
  }
  const auto enemyShot = enemy->GetProjectile(std::make_shared<WeaponInfo>());
  ASSERT_NE(enemyShot, nullptr);
  const float heroBefore = hero->HealthCharacteristic()->Health();
  enemyShot->ApplyProjectileDamage(*hero, {});
  // The weapon passed in is a default one, so the loss of 8 comes from the enemy's own data.
  EXPECT_FLOAT_EQ(hero->HealthCharacteristic()->Health(), heroBefore - 8.0f) << "mob_a's projectile damage";

  // A second session start keeps the pools the characters were built with.
  const auto* pools = battle.ProjectilesSystem();
  ASSERT_EQ(world.StartSession(), nullptr);
  EXPECT_EQ(battle.ProjectilesSystem(), pools);
  EXPECT_NE(battle.Player()->GetProjectile(ProjectileType::Main), nullptr);
}

}  // namespace
}  // namespace TW::RH::Tests::Session
