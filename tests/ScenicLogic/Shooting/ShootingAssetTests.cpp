// The shooting authoring assets as content reads them, the shipped projectiles and their templates, and
// the emitters projectiles leave from.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <set>

#include <glm/geometric.hpp>

#include "Common/Json/JsonIo.h"
#include "Engine/Resources.h"
#include "ScenicLogic/Battle/Shooting/ShootingAssets.h"
#include "ShootingTestWorld.h"

namespace TW::RH::Tests::Shooting {
namespace {

using Sh::ProjectileTrajectory;

TEST(ShootingAssets, ANewProjectileHoldsItsAuthoringDefaults) {
  const Sh::Projectile projectile;
  EXPECT_FLOAT_EQ(projectile.SinusoidalAmplitude, 1.5f);
  EXPECT_FLOAT_EQ(projectile.SinusoidalFrequency, 1.0f);
  EXPECT_EQ(projectile.AutoAimingMovingDelay, TW::RH::Common::Vector2(0.0f, 0.0f));
  EXPECT_FLOAT_EQ(projectile.AutoAimingDistanceToStop, 1.0f);
  EXPECT_EQ(projectile.RotationType, Sh::ProjectileRotation::TrajectoryYOnly);
  EXPECT_EQ(projectile.Trajectory, ProjectileTrajectory::Straight);

  struct Case {
    ProjectileTrajectory trajectory;
    bool parabola, sinusoidal, autoAiming;
  };
  // Each row pairs a path kind with the answers expected from IsParabola, IsSinusoidal and
  // IsAutoAiming. HighParabolic counts as a parabola as well, while Straight and
  // StraightExpandingMove answer false to all three.
  const Case cases[] = {{ProjectileTrajectory::Straight, false, false, false},
                        {ProjectileTrajectory::Parabolic, true, false, false},
                        {ProjectileTrajectory::HighParabolic, true, false, false},
                        {ProjectileTrajectory::Sinusoidal, false, true, false},
                        {ProjectileTrajectory::AutoAiming, false, false, true},
                        {ProjectileTrajectory::StraightExpandingMove, false, false, false}};
  for (const Case& c : cases) {
    Sh::Projectile asset;
    asset.Trajectory = c.trajectory;
    EXPECT_EQ(asset.IsParabola(), c.parabola) << static_cast<int>(c.trajectory);
    EXPECT_EQ(asset.IsSinusoidal(), c.sinusoidal) << static_cast<int>(c.trajectory);
    EXPECT_EQ(asset.IsAutoAiming(), c.autoAiming) << static_cast<int>(c.trajectory);
  }
  // Truncation is toward zero: 2.7 gives 2, 0.9 gives 0 and -1.5 gives -1. Rounding would turn 0.9
  // into 1, and a floor would turn -1.5 into -2.
  for (const auto& [bounces, whole] : {std::pair{2.7f, 2}, std::pair{0.9f, 0}, std::pair{-1.5f, -1}}) {
    Sh::Projectile asset;
    asset.BounceCount = bounces;
    EXPECT_EQ(asset.WholeBounceCount(), whole) << bounces;
  }
}

TEST(ShootingAssets, ContentReadsByNameAndNumberAndKeepsDefaultsForAbsentKeys) {
  // One enum is given by number and the other by name, so both readers are covered: Trajectory 3
  // must come out as Sinusoidal and "Trajectory" as the rotation type of that name.
  const auto read = TW::RH::Common::Json::ReadText<Sh::Projectile>(
      R"({"Asset": "Spit", "Speed": 7.5, "Trajectory": 3, "RotationType": "Trajectory", "IgnoreShield": true,
          "AutoAimingMovingDelay": {"x": 0.2, "y": 0.5}})");
  EXPECT_EQ(read.Asset, "Spit");
  EXPECT_FLOAT_EQ(read.Speed, 7.5f);
  EXPECT_EQ(read.Trajectory, ProjectileTrajectory::Sinusoidal);
  EXPECT_EQ(read.RotationType, Sh::ProjectileRotation::Trajectory);
  EXPECT_TRUE(read.IgnoreShield);
  EXPECT_EQ(read.AutoAimingMovingDelay, TW::RH::Common::Vector2(0.2f, 0.5f));
  // The JSON has no such key, so the value must still be the constructor's 1.5 and not zero.
  EXPECT_FLOAT_EQ(read.SinusoidalAmplitude, 1.5f);
  // The round trip compares written text, so it needs no equality on Projectile: what was read
  // back must write out exactly as it did the first time.
  EXPECT_EQ(TW::RH::Common::Json::Write(read),
            TW::RH::Common::Json::Write(
                TW::RH::Common::Json::ReadText<Sh::Projectile>(TW::RH::Common::Json::Write(read))));
}

TEST(ShootingAssets, ShippedProjectilesNameTemplatesThatBuildAProjectile) {
  ShootingTestWorld battle;
  Engine::Resources& content = *battle.scenic.resources;
  Sh::ShootingAssets assets(content, &battle.log);
  std::set<std::string> seen;
  for (const auto& file : std::filesystem::directory_iterator(ContentDir() / "Shooting" / "Projectiles")) {
    // Resource paths carry no file extension, hence the stem.
    const std::string path = "Shooting/Projectiles/" + file.path().stem().string();
    SCOPED_TRACE(path);
    const auto projectile = assets.LoadProjectile(path);
    ASSERT_NE(projectile, nullptr);
    EXPECT_GT(projectile->Speed, 0.0f);
    // The second load must return the very same object, not an equal copy. The pointer comparisons
    // in the sequence test below depend on this sharing.
    EXPECT_EQ(assets.LoadProjectile(path), projectile);
    // Collects template names, not file names, so two assets that name the same template count
    // once towards the minimum below.
    seen.insert(projectile->Asset);
    // The asset's own path lies under Shooting/Projectiles, but the template it names is looked up
    // under Projectiles/. Both are read through the world's one Resources.
    Engine::GameObject* made = battle.loader.Instantiate("Projectiles/" + projectile->Asset);
    ASSERT_NE(made, nullptr);
    EXPECT_NE(made->GetComponent<Sh::ProjectileController>(), nullptr);
  }
  // Every kind of path is shipped.
  EXPECT_GE(seen.size(), 6u);
  EXPECT_TRUE(battle.logged.empty());
}

TEST(ShootingAssets, SequencesShotsAndWeaponsShareTheProjectilesTheyName) {
  ShootingTestWorld battle;
  Sh::ShootingAssets assets(*battle.scenic.resources, &battle.log);
  const auto sequence = assets.LoadShotSequence("Shooting/ShotSequences/EnemyBurst");
  ASSERT_NE(sequence, nullptr);
  ASSERT_EQ(sequence->ShotSettings.size(), 3u);
  const Sh::Shot* single = sequence->ShotSettings[0].Shot();
  const Sh::Shot* fan = sequence->ShotSettings[2].Shot();
  ASSERT_NE(single, nullptr);
  ASSERT_NE(fan, nullptr);
  // Settings 0 and 1 name the same shot, so they must hold one shared object; setting 2 is the
  // three-projectile fan.
  EXPECT_EQ(single, sequence->ShotSettings[1].Shot());
  EXPECT_FLOAT_EQ(sequence->ShotSettings[0].StartDelay(), 0.3f);
  ASSERT_EQ(fan->ProjectileSettings.size(), 3u);
  EXPECT_FLOAT_EQ(fan->ProjectileSettings[0].Angle(), -20.0f);
  EXPECT_EQ(fan->ProjectileSettings[0].EmmiterID(), "muzzle");
  EXPECT_EQ(fan->ProjectileSettings[0].Projectile(), single->ProjectileSettings[0].Projectile());
  // A projectile reached through sequence, shot and setting is the same object as one loaded
  // directly by its path, so nested references and direct loads share instances.
  EXPECT_EQ(single->ProjectileSettings[0].Projectile(),
            assets.LoadProjectile("Shooting/Projectiles/EnemyBullet").get());

  const auto knife = assets.LoadWeapon("Shooting/Weapons/Knife");
  ASSERT_NE(knife, nullptr);
  EXPECT_EQ(knife->WeaponType(), CoreLogic::Equipment::WeaponType::Knife);
  ASSERT_NE(knife->Projectile(), nullptr);
  EXPECT_EQ(knife->Projectile()->Asset, "HeroKnife");
  EXPECT_TRUE(battle.logged.empty());
}

TEST(ShootingAssets, AReferenceToNothingStaysEmptyAndIsLogged) {
  // The process id and the test name keep test processes that run side by side out of each other's
  // folder.
  const auto folder = std::filesystem::temp_directory_path() /
                      ("ShootingAssets_" + std::to_string(::getpid()) + "_" +
                       ::testing::UnitTest::GetInstance()->current_test_info()->name());
  std::filesystem::create_directories(folder / "Shots");
  {
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before Resources reads it.
    std::ofstream(folder / "Shots" / "Broken.json")
        << R"({"ProjectileSettings": [{"projectile": "Projectiles/Missing", "angle": 5}]})";
  }
  Engine::Log log;
  std::vector<std::string> logged;
  auto connection = log.MessageLogged.Connect([&](const Engine::LogMessage& m) { logged.push_back(m.text); });
  Engine::Resources resources(folder);
  Sh::ShootingAssets assets(resources, &log);
  const auto shot = assets.LoadShot("Shots/Broken");
  ASSERT_NE(shot, nullptr);
  ASSERT_EQ(shot->ProjectileSettings.size(), 1u);
  // Only the reference is left null. The rest of the setting is still read, as the angle of 5
  // shows.
  EXPECT_EQ(shot->ProjectileSettings[0].Projectile(), nullptr);
  EXPECT_FLOAT_EQ(shot->ProjectileSettings[0].Angle(), 5.0f);
  // Comparing the whole vector demands exactly one message. It runs before the load of Shots/None,
  // so nothing that load might log can count here.
  EXPECT_EQ(logged, std::vector<std::string>{"Missing asset Projectiles/Missing referenced by Shots/Broken"});
  EXPECT_EQ(assets.LoadShot("Shots/None"), nullptr);
  std::filesystem::remove_all(folder);
}

TEST(ProjectileEmitters, ProjectilesLeaveFromADiscAtTheEmittersHeight) {
  ShootingTestWorld battle;
  // A fixed seed makes the two disc draws below the same on every run, so the check that they
  // differ cannot fail by chance.
  battle.world().GetRandom().InitState(7);
  // No radius is set on this emitter, so its projectiles leave from the exact position. A yaw of
  // 90 degrees turns its forward from +Z to +X.
  auto& point = battle.AddEmitter("Muzzle", {1, 1.2f, 2}, 90.0f);
  EXPECT_EQ(point.EmmitPosition(), Vector3(1, 1.2f, 2));
  EXPECT_NEAR(glm::length(point.Forward() - Vector3(1, 0, 0)), 0.0f, 1e-6f);
  auto& disc = battle.AddEmitter("Barrel", {-1, 0.8f, 0});
  disc.SetRadius(0.5f);
  const Vector3 first = disc.EmmitPosition();
  const Vector3 second = disc.EmmitPosition();
  EXPECT_NE(first, second);
  for (const Vector3& p : {first, second}) {
    EXPECT_FLOAT_EQ(p.y, 0.8f);
    // Adding 1 undoes the emitter's x of -1, leaving the offset from its centre in the ground
    // plane. A point at x -0.7, z 0.4 gives (0.3, 0, 0.4), whose length of 0.5 lies just on the
    // rim.
    EXPECT_LE(glm::length(Vector3(p.x + 1, 0, p.z)), 0.5f);
  }
  // No frame is stepped between the destruction and the reads, and the reference is still used.
  // Both positions must then be the origin, not the last place (-1, 0.8, 0).
  disc.GetGameObject().Destroy();
  EXPECT_EQ(disc.Position(), Vector3(0.0f));
  EXPECT_EQ(disc.EmmitPosition(), Vector3(0.0f));
}

}  // namespace
}  // namespace TW::RH::Tests::Shooting
