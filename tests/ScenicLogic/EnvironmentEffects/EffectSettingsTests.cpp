// The authored records of effect attacks and aimed attacks as the game reads them, and the numbers
// summoned pets pace themselves by.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "Engine/Log.h"
#include "ScenicLogic/Battle/EnvironmentEffect/PetEEController.h"
#include "ScenicLogic/Battle/EnvironmentEffects/EnvironmentEffectsAssets.h"
#include "ScenicLogic/Battle/Shooting/ShootingAssets.h"
#include "ScenicTestWorld.h"
#include "TestPaths.h"

namespace TW::RH::Tests::EnvironmentEffects {
namespace {

namespace SL = TW::RH::ScenicLogic;
namespace EFS = SL::Battle::EnvironmentEffects;
using PetEE = SL::Battle::EnvironmentEffect::PetEEController;

// Each delay counts from the step before it, and a delay below 0.015 s, negative ones included, is
// raised to 0.015. For {0, 0.5, -1} the sums run 0.015, then 0.015 + 0.5 = 0.515, then 0.515 +
// 0.015 = 0.53. The minimum replaces a short delay instead of being added to each one, which is
// why a lone 0.2 stays 0.2.
TEST(EnvironmentEffectsSettings, StepsAreDueAtTheirChainedDelaysWithAShortestGap) {
  struct DelayCase {
    std::vector<float> delays;
    std::vector<float> due;
  };
  const DelayCase cases[] = {
      {{0.0f, 0.5f, -1.0f}, {0.015f, 0.515f, 0.53f}},
      {{0.0f, 0.0f, 1.0f}, {0.015f, 0.03f, 1.03f}},
      {{0.2f}, {0.2f}},
      {{}, {}},
  };
  for (const DelayCase& row : cases) {
    EFS::EnvironmentEffectsSequence sequence;
    for (float delay : row.delays) {
      EFS::EnvironmentEffectsSettings step;
      step.startdelay = delay;
      sequence.settings.push_back(step);
    }
    const std::vector<float> due = sequence.DueTimes();
    // Ends the test on a size mismatch, so the loop below cannot index past the end of row.due.
    ASSERT_EQ(due.size(), row.due.size());
    for (size_t i = 0; i < due.size(); ++i) EXPECT_NEAR(due[i], row.due[i], 1e-6f) << i;
  }
}

TEST(EnvironmentEffectsSettings, ANewEffectEntrySpawnsNothingAndMovesToTheTarget) {
  // Default-constructed without any asset load, so this pins what a record holds when nothing sets
  // its fields.
  const EFS::EnvironmentEffectSettings entry;
  EXPECT_TRUE(entry.SpawnEffect().empty());
  EXPECT_EQ(entry.MoveType(), EFS::EnvironmentEffectMoveType::MoveToTarget);
  EXPECT_EQ(entry.ShotSequence(), nullptr);
}

TEST(EnvironmentEffectsSettings, ThePackedAttacksReadWithTheirReferencesResolved) {
  ScenicTestWorld scene{ContentDir()};
  Engine::Log log;
  std::vector<std::string> errors;
  // Collects each logged message whatever its level, so even an informational line during loading
  // fails the emptiness check below.
  auto connection = log.MessageLogged.Connect([&](const Engine::LogMessage& m) { errors.push_back(m.text); });
  EFS::EnvironmentEffectsAssets assets(
      *scene.resources, std::make_shared<SL::Battle::Shooting::ShootingAssets>(*scene.resources, &log), &log);
  const auto rain = assets.LoadSequence("EnvironmentEffects/Sequences/MeteorRain");
  ASSERT_NE(rain, nullptr);
  // The exact count also guards the access to Settings()[2] on the next line.
  ASSERT_EQ(rain->Settings().size(), 3u);
  const EFS::EnvironmentEffect* drop = rain->Settings()[2].EnvironmentEffect();
  ASSERT_NE(drop, nullptr);
  ASSERT_EQ(drop->EnvironmentEffectSettings().size(), 1u);
  const EFS::EnvironmentEffectSettings& turret = drop->EnvironmentEffectSettings().front();
  EXPECT_EQ(turret.MoveType(), EFS::EnvironmentEffectMoveType::SpawnOnPlayerPoint);
  EXPECT_EQ(turret.SpawnEffect(), "TurretBurst");
  ASSERT_NE(turret.ShotSequence(), nullptr);
  EXPECT_TRUE(turret.ShotSequence()->UseGlobalAngle);
  EXPECT_EQ(turret.ShotSequence()->ShotSettings.size(), 3u);
  // Compares addresses, not contents: two equal copies of the group would fail here.
  EXPECT_EQ(rain->Settings()[0].EnvironmentEffect(), rain->Settings()[1].EnvironmentEffect())
      << "a group named twice is read once";

  const auto aim = assets.LoadAimingSequence("Aiming/RangedAim");
  ASSERT_NE(aim, nullptr);
  ASSERT_NE(aim->AimingSettings.Shot(), nullptr);
  EXPECT_EQ(aim->AimingSettings.Shot()->ProjectileSettings.size(), 3u);
  EXPECT_FLOAT_EQ(aim->AimingSettings.StartDelay(), 0.2f);
  EXPECT_FLOAT_EQ(aim->AimingSettings.Duration(), 1.0f);
  // Checked before the missing sequence is requested, so anything that request logs does not
  // count. The front() call is evaluated only when the check fails, when there is an element to
  // read.
  EXPECT_TRUE(errors.empty()) << errors.front();
  EXPECT_EQ(assets.LoadSequence("EnvironmentEffects/Sequences/Missing"), nullptr);
}

TEST(SummonedPets, ATurnTakesTheRemainderOfItsAngleOver180AtItsSpeed) {
  struct TurnCase {
    float from, to, speed, seconds;
  };
  // The time is |rem(to - from, 180)| / speed, so 90 / 360 = 0.25 s in either direction. The
  // remainder truncates like fmod: 179 stays 179, where a round-to-nearest remainder would give -1
  // and a far shorter turn.
  const TurnCase cases[] = {
      {10.0f, 280.0f, 360.0f, 0.25f},  // rem(270, 180) = 90
      {0.0f, 90.0f, 360.0f, 0.25f},    //
      {280.0f, 10.0f, 360.0f, 0.25f},  // rem(-270, 180) = -90
      {0.0f, 179.0f, 360.0f, 179.0f / 360.0f},
      {0.0f, 180.0f, 360.0f, 0.0f},  // a half turn counts as none
      {30.0f, 30.0f, 360.0f, 0.0f},
      {0.0f, 90.0f, 180.0f, 0.5f},
  };
  for (const TurnCase& row : cases)
    EXPECT_NEAR(PetEE::TurnTime(row.from, row.to, row.speed), row.seconds, 1e-5f)
        << row.from << " -> " << row.to;
}

TEST(SummonedPets, BetweenVolleysAPetWaitsTheTimeLeftNotTheTimeSpent) {
  struct WaitCase {
    bool isPlaying;
    float sinceLastVolley, wait;
  };
  // While playing, the wait is 1.72 minus the time since the last volley, never below zero: 1.72 -
  // 0.3 = 1.42, and 3.0 gives 0. When not playing, the elapsed time is ignored, so 0.3 and 5.0
  // both give 1.72.
  const WaitCase cases[] = {
      {true, 0.3f, 1.42f},
      {true, 0.6f, 1.12f},
      {true, 1.72f, 0.0f},
      {true, 3.0f, 0.0f},
      // Nothing to aim at: look again a whole period later.
      {false, 0.3f, 1.72f},
      {false, 5.0f, 1.72f},
  };
  for (const WaitCase& row : cases)
    EXPECT_NEAR(PetEE::WaitBeforeNextCheck(row.isPlaying, row.sinceLastVolley), row.wait, 1e-5f)
        << row.isPlaying << " " << row.sinceLastVolley;
}

}  // namespace
}  // namespace TW::RH::Tests::EnvironmentEffects
