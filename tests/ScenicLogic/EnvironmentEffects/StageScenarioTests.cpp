// One played stretch of a stage: a shot leaves a hazard where it lands, a turret fires a three-step
// sequence at the hero, a summoned pet fights for its time; then the stage reloads while spawns are still
// on their way, and every effect pool ends whole.
#include <gtest/gtest.h>

#include <memory>

#include <glm/geometric.hpp>

#include "ScenicLogic/Battle/EnvironmentEffect/EnvironmentEffectController.h"
#include "ScenicLogic/Battle/EnvironmentEffect/PetShootingEEController.h"
#include "ScenicLogic/Battle/Shooting/ProjectileController.h"
#include "ScenicLogic/Battle/Shooting/ShootingAssets.h"
#include "SpawnerBed.h"

namespace TW::RH::Tests::EnvironmentEffects {
namespace {

namespace Sh = SL::Battle::Shooting;

// One step, one straight projectile along +z that ends after `lifetime` seconds and leaves `hazard`.
std::shared_ptr<const Sh::ShotSequence> HazardShot(const std::string& hazard, float lifetime) {
  auto projectile = std::make_shared<Sh::Projectile>();
  projectile->Asset = "EnemyBullet";
  projectile->Speed = 10.0f;
  projectile->Lifetime = lifetime;
  projectile->EnvironmentEffect = hazard;
  auto shot = std::make_shared<Sh::Shot>();
  Sh::ProjectileSettings settings;
  settings.projectile.asset = projectile;
  shot->ProjectileSettings.push_back(settings);
  auto sequence = std::make_shared<Sh::ShotSequence>();
  sequence->UseGlobalAngle = true;
  Sh::ShotSettings step;
  step.shot.asset = shot;
  step.startdelay = 0.1f;
  sequence->ShotSettings.push_back(step);
  return sequence;
}

TEST(EffectsOnAStage, HazardsTurretsAndPetsPlayThenAReloadLeavesEveryPoolWhole) {
  SpawnerBed b;
  Engine::GameObject& hero = b.bed.MakeHero({0, 0, 6});
  b.spawner->Initialize(b.bed.pools, &EffectsBed::ViewOf(hero), b.heroShooting);
  Engine::GameObject& gunner = b.MakeEnemy("Gunner", {0, 0, -1});
  auto* gunnerView = &EffectsBed::ViewOf(gunner);
  int heroHits = 0;
  auto hits = EffectsBed::ViewOf(hero).DamageReceived.Connect([&](const auto&) { ++heroHits; });

  // A shot that ends 3 units out leaves its hazard there, aimed at the hero's side.
  b.spawner->SpawnEnvironmentEffect("TurretBurst", gunnerView->GetProjectile(), gunnerView, {8, 0, 0},
                                    {8, 0, 0}, 0.0f, 0.0f, HazardShot("PoisonPuddle", 0.3f), "Player");
  // The turret's own sequence: three fans, the middle shot of each straight at the hero.
  b.spawner->SpawnEnvironmentEffect(
      "TurretBurst", gunnerView->GetProjectile(), gunnerView, {0, 0, 0}, {0, 0, 0}, 0.0f, 0.0f,
      b.bed.scene.shootingAssets->LoadShotSequence("Shooting/ShotSequences/TurretRing"), "Player");
  const double start = b.Now();
  b.AdvanceTo(start + 1.0);
  const auto puddles = b.Live<EE::LastingEEController>();
  ASSERT_EQ(puddles.size(), 1u);
  EXPECT_NEAR(glm::distance(puddles.front()->GetTransform().Position() * Vector3(1, 0, 1), Vector3(8, 0, 3)),
              0.0f, 0.5f);
  EXPECT_EQ(puddles.front()->TargetTag(), "Player");
  b.AdvanceTo(start + 1.5);
  // Each fan's middle shot flies straight at the hero, its side shots pass him: the first two fans have
  // landed, the third is still on its way.
  EXPECT_EQ(heroHits, 2);

  // A pet summoned next to the hero fights the gunner for 3 s, then ends and goes back.
  int petEnded = 0;
  b.spawner->SpawnPet("Clone_01", nullptr, &EffectsBed::ViewOf(hero), {0, 5, 4}, 3.0f, 0.2f,
                      [&] { ++petEnded; });
  int petShots = 0;
  const double petStart = b.Now();
  size_t flying = b.projectileManager->AllProjectiles().size();
  while (b.Now() < petStart + 3.4) {
    b.bed.Step();
    const size_t now = b.projectileManager->AllProjectiles().size();
    if (now > flying) petShots += static_cast<int>(now - flying);
    flying = now;
  }
  EXPECT_GE(petShots, 2);
  EXPECT_EQ(heroHits, 3) << "the third fan landed, and nothing else hurt him";
  EXPECT_EQ(petEnded, 1);
  EXPECT_GE(b.Idle()["Clone_01"], 1);

  // The stage reloads while a pet, a particle and two effects are still on their way.
  b.spawner->SpawnPet("Clone_01", nullptr, &EffectsBed::ViewOf(hero), {1, 0, 1}, 3.0f, 0.5f,
                      [&] { ++petEnded; });
  b.spawner->SpawnParticle("Spark", {0, 0, 0}, Quaternion(1, 0, 0, 0), 0.4f);
  b.spawner->SpawnEnvironmentEffect("MeteorAim", nullptr, nullptr, {2, 0, 2}, {2, 0, 2}, 0.0f, 1.0f, nullptr,
                                    "Player");
  b.spawner->SpawnEnvironmentEffect("TurretBurst", gunnerView->GetProjectile(), gunnerView, {-3, 0, 0},
                                    {-3, 0, 0}, 0.0f, 0.6f, nullptr, "Player");
  b.Advance(0.2);
  b.spawner->Destroy();
  b.Advance(6.0);
  EXPECT_TRUE(b.PoolsWhole());
  EXPECT_EQ(b.spawner->ActiveEffectCount() + b.spawner->ActiveParticleCount(), 0u);
  EXPECT_EQ(b.Logged("has already been released"), 0);
  EXPECT_TRUE(b.bed.failures.empty()) << b.bed.failures.front();
}

}  // namespace
}  // namespace TW::RH::Tests::EnvironmentEffects
