// Effects that fight with projectiles: the pace of a shot sequence, where enemy shooting effects aim,
// what a reset does to a sequence, and summoned pets that aim at the closest enemy until their time ends.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <cmath>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "ScenicLogic/Battle/EnvironmentEffect/EEShooting.h"
#include "ScenicLogic/Battle/EnvironmentEffect/EnemyShootingEEController.h"
#include "ScenicLogic/Battle/EnvironmentEffect/PetShootingEEController.h"
#include "ScenicLogic/Battle/Shooting/ProjectileController.h"
#include "ScenicLogic/Battle/Shooting/ShootingAssets.h"
#include "ScenicLogic/Common/Yaw.h"
#include "SpawnerBed.h"

namespace TW::RH::Tests::EnvironmentEffects {
namespace {

namespace Sh = SL::Battle::Shooting;
using Strings = std::vector<std::string>;

// A sequence of one-bullet steps with these delays.
std::shared_ptr<const Sh::ShotSequence> Sequence(SpawnerBed& b, const std::vector<float>& delays,
                                                 const std::string& shot = "Shooting/Shots/EnemySingle") {
  auto sequence = std::make_shared<Sh::ShotSequence>();
  for (float delay : delays) {
    Sh::ShotSettings step;
    step.shot.path = shot;
    step.shot.asset = b.bed.scene.shootingAssets->LoadShot(shot);
    step.startdelay = delay;
    sequence->ShotSettings.push_back(step);
  }
  return sequence;
}

// Watches the projectiles in flight frame by frame and writes down each new one with its start time.
struct Launches {
  void Watch(SpawnerBed& b, double until) {
    while (b.Now() < until - 1e-9) {
      b.bed.Step();
      std::set<const Sh::ProjectileController*> now;
      for (const Sh::ProjectileController* projectile : b.projectileManager->AllProjectiles()) {
        now.insert(projectile);
        if (!flying.contains(projectile)) {
          times.push_back(b.Now() - origin);
          starts.push_back(projectile->GetTransform().Position());
          shots.push_back(projectile);
        }
      }
      flying = std::move(now);
    }
  }
  double origin = 0.0;
  std::set<const Sh::ProjectileController*> flying;
  std::vector<double> times;
  std::vector<Vector3> starts;
  std::vector<const Sh::ProjectileController*> shots;
};

TEST(EffectShooting, EachStepWaitsItsDelayFromThePreviousLaunch) {
  struct SequenceCase {
    const char* name;
    std::vector<float> delays;
    const char* shot;
    Strings expected;
  };
  const SequenceCase cases[] = {
      {"0.2, 0.5, 0",
       {0.2f, 0.5f, 0.0f},
       "Shooting/Shots/EnemySingle",
       {"aim 0.20", "aim 0.70", "aim 0.70", "done 0.70"}},
      {"no steps: done at once", {}, "Shooting/Shots/EnemySingle", {"done 0.00"}},
      {"a fan of three re-aims after each projectile",
       {0.1f},
       "Shooting/Shots/EnemyFan",
       {"aim 0.10", "aim 0.10", "aim 0.10", "done 0.10"}},
  };
  for (const SequenceCase& row : cases) {
    SCOPED_TRACE(row.name);
    SpawnerBed b;
    auto& shooter = b.bed.Take("TurretBurst", {0, 0, 0});
    auto& shooting = *shooter.GetComponent<EE::EEShooting>();
    shooting.Init(0, {"Player"}, {"Player"}, Sequence(b, row.delays, row.shot), nullptr, nullptr);
    Strings seen;
    const double start = b.Now();
    auto stamp = [&](const char* what) { seen.push_back(fmt::format("{} {:.2f}", what, b.Now() - start)); };
    shooting.RunShotSequence([&] { stamp("done"); }, [&] { stamp("aim"); });
    b.AdvanceTo(start + 1.0);
    EXPECT_EQ(seen, row.expected);
    EXPECT_EQ(shooting.CurrentShot(), 0) << "a finished sequence starts over";
  }
}

TEST(EffectShooting, EnemyShootingEffectsAimOneUnitDownOrUpTheDepthAxis) {
  struct AimCase {
    const char* name;
    bool useGlobalAngle;
    // The sign of the depth each straight projectile travels.
    float depthSign;
    // The most it may drift sideways per unit of depth: the target point is refreshed from another
    // sample of the emitter's disc (radius 0.1); a global angle is taken from the launch point itself.
    float drift;
  };
  const AimCase cases[] = {{"toward the target point: emitter - (0, 0, 1)", false, -1.0f, 0.3f},
                           {"global angles: launch point + (0, 0, 1)", true, 1.0f, 1e-4f}};
  for (const AimCase& row : cases) {
    SCOPED_TRACE(row.name);
    SpawnerBed b;
    auto sequence = std::const_pointer_cast<Sh::ShotSequence>(Sequence(b, {0.1f, 0.1f}));
    sequence->UseGlobalAngle = row.useGlobalAngle;
    // Projectiles fly for a shooter: an enemy off to the side.
    auto* gunner = &EffectsBed::ViewOf(b.MakeEnemy("Gunner", {20, 0, 0}));
    b.spawner->SpawnEnvironmentEffect("TurretBurst", b.bed.applier, gunner, {0, 0, 0}, {0, 0, 0}, 0.0f, 0.0f,
                                      sequence, "Player");
    Launches launches;
    launches.origin = b.Now();
    launches.Watch(b, b.Now() + 0.3);
    ASSERT_EQ(launches.shots.size(), 2u);
    b.Advance(0.1);
    for (size_t i = 0; i < launches.shots.size(); ++i) {
      const Vector3 moved = launches.shots[i]->GetTransform().Position() - launches.starts[i];
      EXPECT_GT(moved.z * row.depthSign, 0.3f);
      EXPECT_LE(std::fabs(moved.x), row.drift * std::fabs(moved.z));
    }
  }
}

// Returned part-way, an enemy shooting effect fires nothing more, and its next use starts at the first
// step.
TEST(EffectShooting, AReturnStopsTheSequenceAndTheNextUseStartsFromTheFirstStep) {
  SpawnerBed b;
  const auto sequence = Sequence(b, {0.3f, 0.5f, 0.5f});
  auto& turret = *b.bed.Take("TurretBurst", {0, 0, 0}).GetComponent<EE::EnemyShootingEEController>();
  turret.Init(nullptr, b.bed.applier, sequence);
  turret.Play();
  Launches launches;
  launches.origin = b.Now();
  launches.Watch(b, launches.origin + 0.4);
  ASSERT_EQ(launches.times.size(), 1u);
  turret.ReturnToPool();
  EXPECT_EQ(turret.Shooting()->CurrentShot(), 0);
  launches.Watch(b, launches.origin + 1.5);
  EXPECT_EQ(launches.times.size(), 1u) << "nothing fires after the return";

  auto& again = *b.bed.Take("TurretBurst", {0, 0, 0}).GetComponent<EE::EnemyShootingEEController>();
  ASSERT_EQ(&again, &turret);
  again.Init(nullptr, b.bed.applier, sequence);
  again.Play();
  const double second = b.Now() - launches.origin;
  launches.Watch(b, launches.origin + second + 0.35);
  ASSERT_EQ(launches.times.size(), 2u);
  EXPECT_NEAR(launches.times[1] - second, 0.3, 0.02) << "the first step's delay, not the second's";
}

TEST(SummonedPets, APetWithoutEnemiesInRangeNeverFiresAndEndsAfterItsDuration) {
  SpawnerBed b;
  b.MakeEnemy("Far", {0, 0, 30});
  auto& pet = *b.bed.Take("Clone_01", {0, 0, 0}).GetComponent<EE::PetShootingEEController>();
  int ended = 0;
  const double start = b.Now();
  pet.Init(nullptr, b.bed.applier, 4.0f, 10.0f, [&] { ++ended; });
  pet.Play();
  Launches launches;
  launches.Watch(b, start + 3.9);
  EXPECT_TRUE(launches.times.empty());
  EXPECT_EQ(ended, 0);
  EXPECT_FALSE(pet.IsPlaying());
  b.AdvanceTo(start + 4.1);
  EXPECT_EQ(ended, 1);
  b.Advance(1.0);
  EXPECT_EQ(ended, 1) << "the end callback runs once";
  EXPECT_EQ(b.Idle()["Clone_01"], 1);
}

// Volleys begin every 1.72 s (plus the frame the turn waits for): between volleys the pet waits only
// the time left, not the time already spent.
TEST(SummonedPets, APetAimsAtTheClosestEnemyAndFiresOnceEveryVolleyPeriod) {
  SpawnerBed b;
  b.MakeEnemy("Near", {3, 0, 3});
  b.MakeEnemy("Nearer", {-2, 0, 1});
  auto& pet = *b.bed.Take("Clone_01", {0, 0, 0}).GetComponent<EE::PetShootingEEController>();
  b.AdvanceTo(EE::PetEEController::AttackSpeed - 0.5);
  pet.Init(nullptr, b.bed.applier, 6.0f, 10.0f, nullptr);
  pet.Play();
  Launches launches;
  launches.Watch(b, b.Now() + 6.5);
  // Two projectiles a volley.
  ASSERT_EQ(launches.times.size() % 2, 0u);
  ASSERT_GE(launches.times.size(), 6u);
  std::vector<double> volleys;
  for (size_t i = 0; i < launches.times.size(); i += 2) volleys.push_back(launches.times[i]);
  for (size_t i = 1; i < volleys.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_GE(volleys[i] - volleys[i - 1], EE::PetEEController::AttackSpeed - 1e-6);
    EXPECT_LT(volleys[i] - volleys[i - 1], EE::PetEEController::AttackSpeed + 0.1);
  }
  const float yaw = Engine::ToEulerAngles(pet.GetTransform().Rotation()).y;
  EXPECT_NEAR(std::remainder(yaw - SL::Common::Yaw::Of(Vector3(-2, 0, 1)), 360.0f), 0.0f, 12.0f)
      << "it faces the nearer enemy";
}

}  // namespace
}  // namespace TW::RH::Tests::EnvironmentEffects
