// A projectile's flight from arming to its pool: lifetime, the ground, the ray fan, speed, the return to
// the shooter, the despawn delay, the spawn effect, the delayed collider, what an ended flight leaves
// behind, and the manager's list.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include <glm/geometric.hpp>

#include "Common/Events/Receiver.h"
#include "CoreLogic/BattleLogic/ActiveEffects/ActiveEffectsManager.h"
#include "CoreLogic/Defaults/Data/CommonData.h"
#include "ScenicLogic/Battle/Shooting/ProjectileDespawnDelay.h"
#include "ScenicLogic/Battle/WorldEvents.h"
#include "ShootingTestWorld.h"

namespace TW::RH::Tests::Shooting {
namespace {

using Sh::ProjectileTrajectory;

// Stands in for whatever would act on summon requests: it records the events so that a test can
// check how many arrived and where, with no monsters created.
class SummonListener final : public CoreLogic::Events::Receiver {
 public:
  // Stores a copy of the event, so its position and limit can still be read after the publisher's
  // own object is gone.
  void OnSummon(const ScenicLogic::Battle::SummonMonsterEvent& event) { events.push_back(event); }
  std::vector<ScenicLogic::Battle::SummonMonsterEvent> events;
};

// Compares addresses and doesn't use the projectile itself, so it also answers for one that has
// ended and lies inactive in its pool.
bool Listed(const ShootingTestWorld& battle, const Sh::ProjectileController& projectile) {
  const auto& all = battle.manager->AllProjectiles();
  return std::find(all.begin(), all.end(), &projectile) != all.end();
}

// Runs up to just before the expected end and then just past it, so an end that is early or late
// by more than a few steps fails. One step is 1/60 s of game time.
TEST(ProjectileFlight, LifetimeEndsTheFlightInGameTimeAndZeroMeansTenSeconds) {
  struct Case {
    float lifetime;
    double seconds;
  };
  for (const Case c : {Case{0.0f, 10.0}, Case{2.0f, 2.0}, Case{0.5f, 0.5}}) {
    SCOPED_TRACE(testing::Message() << "lifetime " << c.lifetime);
    ShootingTestWorld battle;
    ShotArgs shot;
    shot.asset = battle.Asset(1.0f);
    shot.asset->Lifetime = c.lifetime;
    auto& projectile = battle.Shoot(shot);
    const double start = battle.Now();
    while (battle.Now() - start < c.seconds - 0.02) battle.Step();
    EXPECT_TRUE(projectile.IsArmed());
    battle.Step(3);
    EXPECT_FALSE(projectile.IsArmed());
    EXPECT_FALSE(Listed(battle, projectile));
    EXPECT_FALSE(projectile.GetGameObject().ActiveSelf());
    // The model goes back together with the projectile, and just once per flight.
    EXPECT_EQ(battle.modelsReturned, 1);
  }
  // A paused game does not age its projectiles.
  ShootingTestWorld battle;
  ShotArgs shot;
  shot.asset = battle.Asset(1.0f);
  shot.asset->Lifetime = 0.5f;
  auto& projectile = battle.Shoot(shot);
  // With the time scale at zero the 120 steps add no game time. At normal scale they would be two
  // seconds, four times this lifetime of 0.5.
  battle.scenic.loop.GetTime().SetTimeScale(0.0f);
  battle.Step(120);
  EXPECT_TRUE(projectile.IsArmed());
  EXPECT_NEAR(projectile.GetTransform().Position().z, 0.0f, 1e-6f);
}

// Flies an arc until it comes down, then checks where the despawn effect was placed and how it was
// turned.
TEST(ProjectileFlight, ReachingTheGroundEndsItWithTheDespawnEffectAtGroundHeight) {
  ShootingTestWorld battle;
  ShotArgs shot;
  shot.asset = battle.Asset(20.0f, ProjectileTrajectory::HighParabolic);
  shot.asset->DespawnEffect = "[FX]_Splash";
  shot.aim = {0, 0, 8};
  auto& projectile = battle.Shoot(shot);
  // The bound of 600 steps, ten seconds, keeps a projectile that fails to land from hanging the
  // test; the assertion after the loop reports it instead.
  for (int i = 0; i < 600 && projectile.IsArmed(); ++i) battle.Step();
  ASSERT_FALSE(projectile.IsArmed());
  ASSERT_EQ(battle.effects->calls.size(), 1u);
  const auto& splash = battle.effects->calls[0];
  EXPECT_EQ(splash.kind, "particle");
  EXPECT_EQ(splash.name, "[FX]_Splash");
  // The last step may carry the projectile below the ground, so the effect takes the ground's
  // height but keeps the projectile's place along the flight.
  EXPECT_FLOAT_EQ(splash.position.y, Sh::ProjectileController::GroundLevel);
  EXPECT_NEAR(splash.position.z, projectile.GetTransform().Position().z, 1e-5f);
  EXPECT_LE(projectile.GetTransform().Position().y, Sh::ProjectileController::GroundLevel);
  // Turned about the vertical axis only, whatever the arc's pitch.
  const Vector3 up = splash.rotation * Vector3(0, 1, 0);
  // The y of the turned up vector is the cosine of the tilt. A leftover pitch of 30 degrees would
  // give 0.87 and fail.
  EXPECT_NEAR(up.y, 1.0f, 1e-5f);
}

// The enemy's body spans x 0.25 to 0.45. A single ray along x 0 passes beside it, while a radius
// of 0.3 reaches into it, so the hit shows that the outer rays are really cast.
TEST(ProjectileFlight, TheRayFanIsOneCentreRayOrFiveRaysOfTheProjectileRadius) {
  struct Case {
    float radius;
    size_t rays;
    bool hits;  // a thin enemy 0.35 units beside the line
  };
  for (const Case c : {Case{0.0f, 1, false}, Case{0.3f, 5, true}}) {
    SCOPED_TRACE(testing::Message() << "radius " << c.radius);
    ShootingTestWorld battle;
    // Registered before the shot because the projectile is built from this template; shots that
    // name no other pool use "Bolt".
    battle.AddTemplate("Bolt",
                       R"({"components": [{"type": "TW.RH.ScenicLogic.Battle.Shooting.ProjectileController",
        "fields": {"projectileRadius": )" +
                           std::to_string(c.radius) + "}}]}");
    TestCharacter& enemy = battle.AddEnemy("Thin", {0.35f, 0, 3}, 0.1f);
    auto& projectile = battle.Shoot({});
    EXPECT_EQ(projectile.Offsets().size(), c.rays);
    EXPECT_EQ(projectile.ColliderSize(), Vector3(c.radius));
    // Forty steps at 10 units per second cover about 6.7 units, well past the enemy at z 3, so a
    // miss is a real miss and not a shot still on its way.
    battle.Step(40);
    EXPECT_EQ(enemy.receiver->hits.size(), c.hits ? 1u : 0u);
    EXPECT_EQ(projectile.IsArmed(), !c.hits);
  }
}

// The two cases fly equally fast but have different base speeds, which separates the distance
// moved from the distance looked ahead.
TEST(ProjectileFlight, TheSpeedMultiplierMovesItWhileItsRaysLookOneBaseSpeedStepAhead) {
  struct Case {
    float speed;
    float multiplier;
    bool hitsFirstStep;  // an enemy whose front is 0.4 units ahead of the start
  };
  // Both move 10/60 = 0.167 units in the first step. A base speed of 20 looks a further 0.333
  // ahead and so reaches 0.5, past the enemy's front at 0.4; a base speed of 10 looks 0.167 ahead
  // and reaches 0.333, short of it.
  for (const Case c : {Case{20.0f, 0.5f, true}, Case{10.0f, 1.0f, false}}) {
    SCOPED_TRACE(testing::Message() << "speed " << c.speed << " x " << c.multiplier);
    ShootingTestWorld battle;
    TestCharacter& enemy = battle.AddEnemy("Slime", {0, 0, 0.5f}, 0.1f);
    ShotArgs shot;
    shot.asset = battle.Asset(c.speed);
    // Lets the projectile go on after its hit, so both cases can be measured over the full sixty
    // steps.
    shot.asset->IgnoreEnemy = true;
    shot.speedMultiplier = c.multiplier;
    auto& projectile = battle.Shoot(shot);
    // The speed in the flight data already includes the multiplier: 20 x 0.5 and 10 x 1 both give
    // 10.
    EXPECT_FLOAT_EQ(projectile.Data().Speed(), 10.0f);
    battle.Step();
    EXPECT_EQ(enemy.receiver->hits.size(), c.hitsFirstStep ? 1u : 0u);
    battle.Step(59);
    // 10 units per second either way.
    EXPECT_NEAR(projectile.GetTransform().Position().z, 10.0f, 1e-3f);
  }
}

// The test is made on x and z separately and is strict: 0.39 on both axes ends the flight,
// although the straight distance is 0.55, and exactly 0.4 on one axis does not. Height plays no
// part, as the cases five units up show.
TEST(ProjectileFlight, AReturningProjectileEndsWithinPointFourOfItsBaseEmitterOnBothAxes) {
  struct Case {
    Vector3 offset;
    bool ends;
  };
  const Case cases[] = {{{0.39f, 5.0f, 0.39f}, true},
                        {{0.4f, 5.0f, 0.0f}, false},
                        {{0.0f, 5.0f, -0.4f}, false},
                        {{-0.39f, -0.5f, 0.2f}, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.offset.x << " " << c.offset.y << " " << c.offset.z);
    ShootingTestWorld battle;
    auto& home = battle.AddEmitter("Base", {0, 1, -2});
    ShotArgs shot;
    // At speed zero the projectile stays where it was put, so the step judges exactly the offset
    // of the case.
    shot.asset = battle.Asset(0.0f);
    shot.position = home.Position() + c.offset + Vector3(0, 1, 0);
    shot.baseEmitter = &home;
    shot.weapon->CanReturn = true;
    auto& projectile = battle.Shoot(shot);
    int returned = 0;
    auto connection = projectile.OnReturned.Connect([&](Sh::ProjectileController& which) {
      EXPECT_EQ(&which, &projectile);
      ++returned;
    });
    // Starts the return leg by hand, with no flight out to a wall first. The next step then
    // compares the position with the base emitter.
    projectile.Model()->OnReturn();
    battle.Step();
    // The signal fires once for a completed return and stays silent while the projectile is still
    // on its way.
    EXPECT_EQ(returned, c.ends ? 1 : 0);
    EXPECT_EQ(projectile.IsArmed(), !c.ends);
  }
}

TEST(ProjectileFlight, DeSpawnAllEndsEveryProjectileInFlight) {
  ShootingTestWorld battle;
  // With nothing in flight the call must simply do nothing.
  battle.manager->DeSpawnAll();
  std::vector<Sh::ProjectileController*> shots;
  for (int i = 0; i < 3; ++i) {
    ShotArgs shot;
    shot.position = {static_cast<float>(i), 1, 0};
    shots.push_back(&battle.Shoot(shot));
  }
  EXPECT_EQ(battle.manager->AllProjectiles().size(), 3u);
  // Ending a projectile takes it out of the manager's list, so this call must cope with a list
  // that shrinks while it works through it.
  battle.manager->DeSpawnAll();
  EXPECT_TRUE(battle.manager->AllProjectiles().empty());
  for (auto* shot : shots) EXPECT_FALSE(shot->GetGameObject().ActiveSelf());
  EXPECT_EQ(battle.modelsReturned, 3);
  // The pool hands the same objects out again.
  EXPECT_EQ(&battle.Shoot({}), shots[0]);
  // Still three after the fourth shot, so the pool reused an object and did not ask the factory
  // for another.
  EXPECT_EQ(battle.factory->made, 3);
}

// Covers a projectile that is destroyed without the usual end of its flight: the manager's list
// must drop it all the same, or it would keep a pointer to a destroyed object.
TEST(ProjectileFlight, OneArmedUnderAHiddenParentLeavesTheListWhenDestroyedBeforeItWoke) {
  ShootingTestWorld battle;
  Engine::GameObject& hidden = battle.world().CreateGameObject("Hidden");
  hidden.SetActive(false);
  // Armed where it cannot wake: it flies, listed, without its Awake, so no OnDestroy comes for it either.
  Engine::GameObject& object =
      battle.loader.Instantiate(battle.factory->templates.at("Bolt"), &hidden.GetTransform());
  auto* projectile = object.GetComponent<Sh::ProjectileController>();
  ASSERT_NE(projectile, nullptr);
  // Used here just for its ready-made values. Shoot is bypassed, because the object must sit under
  // the hidden parent and not come from the pool.
  ShotArgs shot;
  shot.shooter = battle.hero;
  shot.layer = ScenicLogic::Common::Layers::PlayerProjectileLayer();
  projectile->Set(shot.layer, shot.targetTags, shot.collisionTags, shot.aim, nullptr, nullptr,
                  battle.Model(shot), shot.asset, shot.angle, shot.shooter, nullptr);
  ASSERT_TRUE(Listed(battle, *projectile));
  // Destroying the parent takes the projectile with it. From here on the projectile pointer must
  // not be followed, so the test looks at the list's size and not at the object.
  hidden.Destroy();
  battle.Step(2);
  // The manager would otherwise move a freed projectile on every later step.
  EXPECT_TRUE(battle.manager->AllProjectiles().empty());
}

// The start lies away from the origin, so a swing about the origin instead of the start would give
// a different aim point.
TEST(ProjectileFlight, AnAngledParabolicShotSwingsItsAimPointAboutTheStart) {
  ShootingTestWorld battle;
  ShotArgs shot;
  shot.asset = battle.Asset(10.0f, ProjectileTrajectory::Parabolic);
  shot.position = {1, 1, 1};
  shot.aim = {1, 1, 9};
  shot.angle = 30.0f;
  auto& projectile = battle.Shoot(shot);
  // The unturned aim is (0, 0, 8) from the start. Turned by 30 degrees it becomes (4, 0, 6.93):
  // the length stays 8 and a positive angle leans from +z toward +x.
  const Vector3 aim = projectile.Data().Target - shot.position;
  EXPECT_NEAR(glm::length(aim), 8.0f, 1e-4f);
  EXPECT_NEAR(aim.x, 8.0f * std::sin(glm::radians(30.0f)), 1e-4f);
  EXPECT_NEAR(aim.z, 8.0f * std::cos(glm::radians(30.0f)), 1e-4f);
  EXPECT_NEAR(projectile.GetTransform().Yaw(), 30.0f, 1e-3f);
  // A straight shot keeps its aim point and turns by the angle.
  shot.asset = battle.Asset();
  auto& straight = battle.Shoot(shot);
  // The aim point stays at (1, 1, 9) and just the heading turns, so for an angled straight shot
  // the two no longer agree.
  EXPECT_EQ(straight.Data().Target, shot.aim);
  EXPECT_NEAR(straight.GetTransform().Yaw(), 30.0f, 1e-3f);
}

// Between the end of the flight and the return to the pool the object stays active, but it is
// unlisted, does not move and has its collider off. The delay counts from arming and not from the
// end of the flight.
TEST(ProjectileFlight, ADespawnDelayKeepsAnEndedProjectileStillAndHarmlessUntilItRunsOut) {
  ShootingTestWorld battle;
  battle.AddTemplate("Lingering", R"({"components": [
      {"type": "TW.RH.Engine.Physics.SphereCollider", "fields": {"radius": 0.2, "isTrigger": true}},
      {"type": "TW.RH.ScenicLogic.Battle.Shooting.ProjectileDespawnDelay", "id": "delay", "fields": )"
                                  R"({"time": 1}},
      {"type": "TW.RH.ScenicLogic.Battle.Shooting.ProjectileController",
       "fields": {"hasCollider": true, "projectileDespawnDelay": {"ref": "delay"}}}]})");
  ShotArgs shot;
  shot.pool = "Lingering";
  // Asks for summons, so that the listener can tell an end during the delay from an end caused by
  // the delay running out.
  shot.asset->IsSummonEnemy = true;
  auto& projectile = battle.Shoot(shot);
  auto* collider = projectile.GetComponent<Engine::Physics::Collider>();
  SummonListener listener;
  battle.scenic.bus->SubscribeTo<&SummonListener::OnSummon>(&listener);

  battle.scenic.loop.Advance(0.2);
  projectile.Despawn();
  const Vector3 where = projectile.GetTransform().Position();
  EXPECT_FALSE(Listed(battle, projectile));
  EXPECT_TRUE(projectile.GetGameObject().ActiveSelf());
  EXPECT_FALSE(collider->Enabled());
  // Brings the time since arming to 0.95 s, just inside the delay of one second. The next 0.1 s
  // passes it, although only 0.85 s have gone by since Despawn.
  battle.scenic.loop.Advance(0.75);
  EXPECT_TRUE(projectile.GetGameObject().ActiveSelf());
  EXPECT_EQ(projectile.GetTransform().Position(), where);
  // The model is kept as long as the object lingers and goes back when the pool takes the
  // projectile.
  EXPECT_EQ(battle.modelsReturned, 0);
  battle.scenic.loop.Advance(0.1);
  EXPECT_FALSE(projectile.GetGameObject().ActiveSelf());
  EXPECT_EQ(battle.modelsReturned, 1);
  // It ended while its delay still ran: no summons.
  EXPECT_TRUE(listener.events.empty());

  // A delay that runs out while the projectile still flies ends the flight first; the pool never gets
  // a listed projectile.
  auto& again = battle.Shoot(shot);
  // The collider pointer belongs to the first object, so the checks below mean something only if
  // the pool returned that same one.
  ASSERT_EQ(&again, &projectile);
  // Arming must switch on again what the previous end switched off, or a reused projectile would
  // meet nothing with its collider.
  EXPECT_TRUE(collider->Enabled());
  battle.scenic.loop.Advance(1.05);
  EXPECT_FALSE(again.IsArmed());
  EXPECT_FALSE(Listed(battle, again));
  EXPECT_FALSE(again.GetGameObject().ActiveSelf());
  EXPECT_EQ(battle.modelsReturned, 2);
  ASSERT_EQ(listener.events.size(), 1u);
  EXPECT_EQ(listener.events[0].Position, again.GetTransform().Position());
  // A later flight of the same object flies normally.
  auto& third = battle.Shoot(shot);
  battle.Step(5);
  EXPECT_TRUE(third.IsArmed());
  EXPECT_TRUE(Listed(battle, third));
}

// Arming starts the spawn effect, and the projectile enters the manager's list when that effect
// ends. Until then nothing moves it, but its lifetime is already running.
TEST(ProjectileFlight, ASpawnEffectHoldsTheFlightButNotItsClockAndTheFlyEffectPlaysInFlight) {
  ShootingTestWorld battle;
  battle.AddTemplate("Charged", R"({"components": [
      {"type": "Tests.TestFx", "id": "spawn"}, {"type": "Tests.TestFx", "id": "fly"},
      {"type": "TW.RH.ScenicLogic.Battle.Shooting.ProjectileController",
       "fields": {"spawnFx": {"ref": "spawn"}, "flyFx": {"ref": "fly"}}}]})");
  ShotArgs shot;
  shot.pool = "Charged";
  shot.asset->Lifetime = 1.0f;
  auto& projectile = battle.Shoot(shot);
  std::vector<TestFx*> fx;
  projectile.GetGameObject().GetComponents(fx);
  ASSERT_EQ(fx.size(), 2u);
  // The effects come in the order of the template's components, so the first is the spawn effect.
  // Reordering the template would swap the two.
  TestFx& spawn = *fx[0];
  TestFx& fly = *fx[1];
  EXPECT_EQ(spawn.plays, 1);
  battle.scenic.loop.Advance(0.5);
  EXPECT_FALSE(Listed(battle, projectile));
  EXPECT_EQ(projectile.GetTransform().Position().z, 0.0f);
  EXPECT_EQ(fly.plays, 0);
  // Ends the effect by hand. The listing and the fly effect follow within this call, as no step
  // lies between it and the checks.
  spawn.End();
  EXPECT_TRUE(Listed(battle, projectile));
  EXPECT_EQ(fly.plays, 1);
  battle.scenic.loop.Advance(0.3);
  // Flying began at 0.5 s, so 0.3 s at 10 units per second gives about 3 units. A flight counted
  // from activation would be near 8.
  EXPECT_GT(projectile.GetTransform().Position().z, 2.5f);
  // The one second ran from activation.
  battle.scenic.loop.Advance(0.25);
  // 0.5 + 0.3 + 0.25 = 1.05 s since activation, past the lifetime of 1. Counted from the start of
  // the flying it would be 0.55 s, and the projectile would still be armed.
  EXPECT_FALSE(projectile.IsArmed());
  EXPECT_EQ(fly.pauses, 1);

  // A projectile ended before its spawn effect finished (an immediate contact) never starts flying.
  auto& first = battle.Shoot(shot);
  first.Despawn();
  // This reaches the new flight because the pool handed out the same object, whose effect the
  // reference names. The late end must not list a projectile that has already ended.
  spawn.End();
  EXPECT_FALSE(Listed(battle, first));
  EXPECT_TRUE(battle.manager->AllProjectiles().empty());
}

// Covers the delay itself and then a delay left over from an earlier flight of the same object,
// which must not act on the next one.
TEST(ProjectileFlight, ADelayedColliderComesOnAfterItsDelayForEachFlight) {
  ShootingTestWorld battle;
  battle.AddTemplate("Late", R"({"components": [
      {"type": "TW.RH.Engine.Physics.BoxCollider", "fields": {"size": {"x": 0.4, "y": 0.4, "z": 0.8}, )"
                             R"("isTrigger": true}},
      {"type": "TW.RH.ScenicLogic.Battle.Shooting.ProjectileController",
       "fields": {"hasCollider": true, "colliderEnableDelay": 0.25}}]})");
  ShotArgs shot;
  shot.pool = "Late";
  auto& projectile = battle.Shoot(shot);
  // With a collider of its own the projectile reports that box's size, not a size made from a ray
  // radius.
  EXPECT_EQ(projectile.ColliderSize(), Vector3(0.4f, 0.4f, 0.8f));
  auto* collider = projectile.GetComponent<Engine::Physics::Collider>();
  EXPECT_FALSE(collider->Enabled());
  battle.scenic.loop.Advance(0.2);
  EXPECT_FALSE(collider->Enabled());
  battle.scenic.loop.Advance(0.1);
  EXPECT_TRUE(collider->Enabled());
  // Ended before its delay ran out: the old delay does not switch the next flight's collider on early.
  projectile.Despawn();
  auto& again = battle.Shoot(shot);
  ASSERT_EQ(&again, &projectile);
  battle.scenic.loop.Advance(0.1);
  projectile.Despawn();
  battle.Shoot(shot);
  // Now 0.3 s after the previous arming and 0.2 s after this one. A surviving old delay would have
  // fired at 0.25 s, while the new one still has 0.05 s to go.
  battle.scenic.loop.Advance(0.2);
  EXPECT_FALSE(collider->Enabled());
  battle.scenic.loop.Advance(0.1);
  EXPECT_TRUE(collider->Enabled());
}

// One case names both effects and asks for summons; the other leaves the names empty and asks for
// nothing, which must leave no trace at all.
TEST(ProjectileFlight, AnEndedFlightLeavesItsEffectsAndAsksForSummons) {
  struct Case {
    const char* environment;
    const char* shooting;
    bool summon;
  };
  for (const Case c : {Case{"Puddle", "Echo", true}, Case{"", "", false}}) {
    SCOPED_TRACE(c.environment);
    ShootingTestWorld battle;
    SummonListener listener;
    battle.scenic.bus->SubscribeTo<&SummonListener::OnSummon>(&listener);
    ShotArgs shot;
    shot.asset->EnvironmentEffect = c.environment;
    shot.asset->ShootingEnvironmentEffect = c.shooting;
    shot.asset->IsSummonEnemy = c.summon;
    shot.asset->MaxAmountSummonEnemy = 4;
    // Two tags, to show that the environment effect is given the first.
    shot.targetTags = {"Player", "Enemy"};
    auto& projectile = battle.Shoot(shot);
    // Six steps carry the projectile one unit from its start, so an effect placed at the start
    // instead of at the end would be noticed.
    battle.Step(6);
    const Vector3 where = projectile.GetTransform().Position();
    projectile.Despawn();
    if (c.summon) {
      ASSERT_EQ(battle.effects->calls.size(), 2u);
      const auto& puddle = battle.effects->calls[0];
      EXPECT_EQ(puddle.kind, "environment");
      EXPECT_EQ(puddle.name, "Puddle");
      EXPECT_EQ(puddle.tag, "Player");
      EXPECT_EQ(puddle.duration, -1.0f);
      // Damage from the puddle is credited to the projectile taken from the shooter, not to the
      // model of the flight that just ended, which goes back to its pool.
      EXPECT_EQ(puddle.damageApplier,
                static_cast<BattleLogic::IProjectileDamageApplier*>(battle.hero->ownProjectile.get()));
      EXPECT_EQ(puddle.position, where);
      const auto& echo = battle.effects->calls[1];
      EXPECT_EQ(echo.kind, "shooting");
      EXPECT_EQ(echo.shooter,
                static_cast<ScenicLogic::Battle::Characters::ICharacterController*>(battle.hero));
      // Taken once, although two effects are left behind.
      EXPECT_EQ(battle.hero->projectilesTaken, 1);
      ASSERT_EQ(listener.events.size(), 1u);
      EXPECT_EQ(listener.events[0].MaxAmountOnScene, 4);
      EXPECT_EQ(listener.events[0].Position, where);
    } else {
      // Nothing to leave: the shooter's pooled projectile is not even taken.
      EXPECT_TRUE(battle.effects->calls.empty());
      EXPECT_EQ(battle.hero->projectilesTaken, 0);
      EXPECT_TRUE(listener.events.empty());
    }
  }
}

// The shooter can vanish in mid-flight. The projectile has to notice this on its next step, end
// itself and log a warning instead of using the destroyed character.
TEST(ProjectileFlight, AProjectileWhoseShooterIsGoneEndsWithAWarning) {
  ShootingTestWorld battle;
  TestCharacter& archer = battle.AddCharacter("Archer", "Untagged", "Default", {5, 0, 0});
  ShotArgs shot;
  shot.shooter = &archer;
  auto& projectile = battle.Shoot(shot);
  battle.Step();
  // The archer reference must not be used after this; the projectile still holds its own pointer
  // to the character.
  archer.GetGameObject().Destroy();
  battle.Step();
  EXPECT_FALSE(projectile.IsArmed());
  EXPECT_NE(std::find(battle.logged.begin(), battle.logged.end(), "ShooterCharacter is NULL"),
            battle.logged.end());
}

// Bad arguments must throw before the projectile counts as armed, so that a failed call leaves it
// unarmed.
TEST(ProjectileFlight, ArmingWithoutItsModelOrAnAutoAimWithoutATargetIsRefused) {
  ShootingTestWorld battle;
  // Takes a projectile straight from the pool, because Shoot would arm it with a model.
  auto task = battle.table->GetItemAsync("Bolt", {});
  auto projectile = task.Result();
  auto asset = battle.Asset();
  EXPECT_THROW(projectile->Set(0, {}, {}, {}, nullptr, nullptr, nullptr, asset, 0, battle.hero, nullptr),
               std::invalid_argument);
  auto homing = battle.Asset(10.0f, ProjectileTrajectory::AutoAiming);
  ShotArgs shot;
  // The model is given this time, so what is refused is the homing trajectory without a target.
  EXPECT_THROW(
      projectile->Set(0, {}, {}, {}, nullptr, nullptr, battle.Model(shot), homing, 0, battle.hero, nullptr),
      std::invalid_argument);
  EXPECT_FALSE(projectile->IsArmed());
}

}  // namespace
}  // namespace TW::RH::Tests::Shooting

namespace TW::RH::Tests::Shooting {
namespace {

// The weapon's effects are looked up among the definitions, and the kind found there picks which
// of the template's effects to show.
TEST(ProjectileFlight, ShotsCarryTheLooksOfTheirTimedEffectsWhileTheyFly) {
  ShootingTestWorld battle;
  namespace AE = CoreLogic::BattleLogic::ActiveEffects;
  auto common = std::make_shared<CoreLogic::Defaults::Data::CommonData>();
  AE::ActiveEffectData burn;
  burn.id_ = "burn";
  burn.kind_ = AE::ActiveEffectKind::Fire;
  common->ActiveEffects()["burn"] = burn;
  battle.scenic.services.AddInstance(std::make_shared<AE::ActiveEffectsManager>(common, battle.scenic.bus));
  battle.scenic.Install();
  battle.AddTemplate("Flaming", R"({"components": [
      {"type": "Tests.TestFx", "id": "fire"}, {"type": "Tests.TestFx", "id": "poison"},
      {"type": "TW.RH.ScenicLogic.Battle.Shooting.ProjectileAbilityEffects",
       "fields": {"effects": [{"kind": 0, "effects": [{"ref": "fire"}]}, {"kind": 2, "effects": [{"ref": )"
                                R"("poison"}]}]}},
      {"type": "TW.RH.ScenicLogic.Battle.Shooting.ProjectileController"}]})");
  ShotArgs shot;
  shot.pool = "Flaming";
  // The second name is the one looked up: "burn" is defined above, while "unknown" is not and
  // produces the log entry.
  shot.weapon->AddEffectData("inferno", "burn");
  shot.weapon->AddEffectData("mystery", "unknown");
  auto& projectile = battle.Shoot(shot);
  std::vector<TestFx*> fx;
  projectile.GetGameObject().GetComponents(fx);
  ASSERT_EQ(fx.size(), 2u);
  TestFx& fire = *fx[0];
  TestFx& poison = *fx[1];
  EXPECT_TRUE(fire.shown);
  EXPECT_EQ(fire.plays, 1);
  // No effect of this weapon has the poison entry's kind, so it stays hidden.
  EXPECT_FALSE(poison.shown);
  EXPECT_EQ(poison.plays, 0);
  // An effect the definitions lack shows nothing and is logged.
  EXPECT_EQ(std::count(battle.logged.begin(), battle.logged.end(),
                       "No active effect unknown for a projectile's look"),
            1);
  projectile.Despawn();
  // The look must be off again at the end, or a later shot from this pool could show a fire its
  // weapon does not have.
  EXPECT_FALSE(fire.shown);
  EXPECT_FALSE(fire.playing);
  // Stopped without running anything that waited for its end.
  EXPECT_EQ(fire.stops, 2);
}

}  // namespace
}  // namespace TW::RH::Tests::Shooting
