// What a projectile does when it meets something: characters, shields, walls and the level frame; one
// hit per character and leg; ricochets, pierces, bounces and the return; the first-contact search at
// arming and the wall test.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include <glm/geometric.hpp>

#include "Engine/Physics/Collider.h"
#include "ScenicLogic/Common/Layers.h"
#include "ShootingTestWorld.h"

namespace TW::RH::Tests::Shooting {
namespace {

using Sh::ProjectileTrajectory;
using Layers = ScenicLogic::Common::Layers;

// A shot fired by an enemy at the hero.
void EnemyShot(ShotArgs& shot, TestCharacter& archer, TestCharacter& hero) {
  // A shield's tag is in the collision tags but not in the target tags, so a shield can stop the
  // shot without anyone being hurt.
  shot.targetTags = {"Player"};
  shot.collisionTags = {"Player", "PlayerShield"};
  shot.layer = Layers::EnemyProjectileLayer();
  // The shot keeps plain pointers to both characters, so they have to outlive its use.
  shot.shooter = &archer;
  shot.target = &hero;
}

// Each row gets a fresh world, fires one projectile and hands it one collider directly. No step
// runs, so the outcome comes from that contact alone and not from rays or the wall test.
TEST(ProjectileContacts, WhatEachContactDoes) {
  struct Row {
    const char* name;
    // What the projectile touches: "enemy", "shield", "wall", "frame", "prop", "hero".
    const char* touched;
    // Runs before the shot is fired, so it can change the asset, the weapon and the tags and can
    // add characters.
    std::function<void(ShootingTestWorld&, ShotArgs&)> setup;
    bool ends;
    size_t hits;
    // Whether the despawn effect is played. In these rows that happens when a wall or the frame
    // ends the flight, not when a character or a shield does.
    bool despawnEffect;
  };
  const auto trajectory = [](ProjectileTrajectory kind) {
    // Captures the kind by value, because the outer lambda's parameter is gone by the time the row
    // runs.
    return [kind](ShootingTestWorld& battle, ShotArgs& shot) {
      shot.asset->Trajectory = kind;
      // Arming a homing shot without a target throws, so it gets one far from the contact under
      // test.
      if (kind == ProjectileTrajectory::AutoAiming) shot.target = &battle.AddEnemy("Far", {0, 0, 30});
    };
  };
  const auto enemyShot = [](ShootingTestWorld& battle, ShotArgs& shot) {
    EnemyShot(shot, battle.AddEnemy("Archer", {6, 0, 6}), *battle.hero);
  };
  const Row rows[] = {
      {"a hero shot ends in the enemy it hurts", "enemy", [](auto&, auto&) {}, true, 1, false},
      {"IgnoreEnemy passes through", "enemy", [](auto&, ShotArgs& s) { s.asset->IgnoreEnemy = true; }, false,
       1, false},
      {"a returning weapon passes through", "enemy", [](auto&, ShotArgs& s) { s.weapon->CanReturn = true; },
       false, 1, false},
      {"a piercing weapon pierces", "enemy",
       [](auto&, ShotArgs& s) {
         s.weapon->IsPiercing = true;
         // The count includes the hit that ends the flight: 2 allows one pierce, so the projectile
         // survives this single contact, while a count of 1 ends it at the first enemy.
         s.weapon->PiercingCount = 2;
       },
       false, 1, false},
      {"a pierce count of 1 pierces nothing", "enemy",
       [](auto&, ShotArgs& s) {
         s.weapon->IsPiercing = true;
         s.weapon->PiercingCount = 1;
       },
       true, 1, false},
      {"a shield stops an enemy shot", "shield", enemyShot, true, 0, false},
      {"IgnoreShield lets it through", "shield",
       [&](ShootingTestWorld& battle, ShotArgs& s) {
         // Builds on the plain enemy shot, so the two shield rows differ in IgnoreShield alone.
         enemyShot(battle, s);
         s.asset->IgnoreShield = true;
       },
       false, 0, false},
      {"a straight shot leaves walls to the wall test", "wall", [](auto&, auto&) {}, false, 0, false},
      {"a parabolic shot flies over walls", "wall", trajectory(ProjectileTrajectory::Parabolic), false, 0,
       false},
      {"a weaving shot ends at a wall", "wall", trajectory(ProjectileTrajectory::Sinusoidal), true, 0, true},
      {"a homing shot ends at the frame", "frame", trajectory(ProjectileTrajectory::AutoAiming), true, 0,
       true},
      {"an expanding shot ends at a wall", "wall", trajectory(ProjectileTrajectory::StraightExpandingMove),
       true, 0, true},
      {"other objects are not walls", "prop", trajectory(ProjectileTrajectory::Sinusoidal), false, 0, false},
      {"the shooter's own body is ignored", "hero", [](auto&, ShotArgs& s) { s.targetTags = {"Player"}; },
       false, 0, false},
      {"another's shot at the hero hurts him", "hero",
       [](ShootingTestWorld& battle, ShotArgs& s) {
         // The same tag as in the row before, but with another shooter. Together the rows show
         // that the hero is spared for being the shooter, not for his tag.
         s.targetTags = {"Player"};
         s.shooter = &battle.AddCharacter("Pet", "Untagged", "Default", {8, 0, 8});
       },
       true, 1, false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    ShootingTestWorld battle;
    ShotArgs shot;
    shot.asset->DespawnEffect = "[FX]_Hit";
    // Starts far from the things to be touched. They are also added after the shot, so the contact
    // search at arming cannot have met them.
    shot.position = {0, 1, -10};
    row.setup(battle, shot);
    auto& projectile = battle.Shoot(shot);
    const std::string touched = row.touched;
    Engine::Physics::Collider* collider = nullptr;
    // Stays null for walls, the frame and props, which have nobody to hurt; the hit count is then
    // skipped.
    TestReceiver* receiver = nullptr;
    if (touched == "enemy") {
      TestCharacter& enemy = battle.AddEnemy("Slime", {3, 0, 3});
      collider = enemy.enemyCollider;
      receiver = enemy.receiver.get();
    } else if (touched == "hero") {
      collider = battle.hero->enemyCollider;
      receiver = battle.hero->receiver.get();
    } else if (touched == "shield") {
      collider = battle.AddWall("Shield", {3, 1, 3}, {1, 2, 0.2f}, "Player", "PlayerShield")
                     .GetComponent<Engine::Physics::Collider>();
      // Watches the hero behind the shield: no hits means that the contact did not pass on to him.
      receiver = battle.hero->receiver.get();
    } else {
      const char* layer = touched == "frame" ? "Frame" : touched == "prop" ? "Default" : "Obstacle";
      collider =
          battle.AddWall("Wall", {3, 1, 3}, {1, 2, 1}, layer).GetComponent<Engine::Physics::Collider>();
    }
    battle.Settle();
    // The return value says whether the contact ended the flight, so it must agree with the armed
    // state checked next.
    EXPECT_EQ(projectile.ProcessTriggerEvent(collider), row.ends);
    EXPECT_EQ(projectile.IsArmed(), !row.ends);
    if (receiver != nullptr) {
      EXPECT_EQ(receiver->hits.size(), row.hits);
    }
    size_t effects = 0;
    // Counts by name, so other effects would not disturb the result.
    for (const auto& call : battle.effects->calls) effects += call.name == "[FX]_Hit";
    EXPECT_EQ(effects, row.despawnEffect ? 1u : 0u);
  }
  ShootingTestWorld battle;
  auto& projectile = battle.Shoot({});
  // A contact without a collider is ignored and leaves the projectile flying.
  EXPECT_FALSE(projectile.ProcessTriggerEvent(nullptr));
}

// The body and the arm are separate colliders of one character. The projectile must remember the
// character it hurt and not the collider, or flying through both would count twice.
TEST(ProjectileContacts, AHeroShotHurtsACharacterOncePerLegWhateverItsColliders) {
  ShootingTestWorld battle;
  TestCharacter& brute = battle.AddEnemy("Brute", {0, 0, 3}, 0.6f);
  // A second collider on the same body (a shield arm).
  Engine::GameObject& arm = battle.world().CreateGameObject("Arm", &brute.GetTransform());
  arm.SetTag("Enemy");
  arm.SetLayer(battle.world().Layers().NameToLayer("Enemy"));
  // Puts the arm's centre at z 2.5 and its front face at 2.35, just before the body's front at
  // 2.4, so the arm is met first.
  arm.GetTransform().SetLocalPosition({0.4f, 1, -0.5f});
  arm.AddComponent<Engine::Physics::BoxCollider>().SetSize({0.6f, 1, 0.3f});
  battle.AddTemplate("Bolt",
                     R"({"components": [{"type": "TW.RH.ScenicLogic.Battle.Shooting.ProjectileController",
                                                  "fields": {"projectileRadius": 0.3}}]})");
  ShotArgs shot;
  // Keeps the projectile flying after the first hit, so it really passes the second collider too.
  shot.asset->IgnoreEnemy = true;
  auto& projectile = battle.Shoot(shot);
  battle.Step(60);
  EXPECT_TRUE(projectile.IsArmed());
  ASSERT_EQ(brute.receiver->hits.size(), 1u);
  // The hit names where and how the projectile flew, and the projectile itself.
  const auto& hit = brute.receiver->hits[0];
  EXPECT_EQ(hit.Projectile, projectile.Model().get());
  // Met by the look one step ahead: less than a step before the arm's front face (z 2.35).
  EXPECT_GT(hit.Position.z, 2.35f - 10.0f / 60.0f);
  EXPECT_LT(hit.Position.z, 2.35f);
  EXPECT_EQ(hit.Direction, Vector3(0, 0, 1));
  // A hero's hit carries the projectile and no source name. Hits by enemy shots do the opposite.
  EXPECT_TRUE(hit.Source.empty());
  EXPECT_TRUE(brute.knockBacks.empty());
}

// The push is given as a point and a distance. The point is the hit position moved one unit along
// the flight, here +z, and the distance is the weapon's.
TEST(ProjectileContacts, KnockBackPushesFromOneUnitAheadOfTheProjectile) {
  ShootingTestWorld battle;
  TestCharacter& slime = battle.AddEnemy("Slime", {0, 0, 3});
  ShotArgs shot;
  shot.weapon->KnockBackDistance = 2.5f;
  auto& projectile = battle.Shoot(shot);
  battle.Step(30);
  EXPECT_FALSE(projectile.IsArmed());
  ASSERT_EQ(slime.knockBacks.size(), 1u);
  // Uses at() so that a missing hit throws and fails the test instead of reading past the end.
  const Vector3 at = slime.receiver->hits.at(0).Position;
  EXPECT_EQ(slime.knockBacks[0].position, at + Vector3(0, 0, 1));
  EXPECT_FLOAT_EQ(slime.knockBacks[0].distance, 2.5f);
}

// The damage goes to the target given when the shot was fired, whichever collider with a fitting
// tag was touched.
TEST(ProjectileContacts, AnEnemyShotHurtsItsTargetAndNamesItsShooter) {
  ShootingTestWorld battle;
  TestCharacter& archer = battle.AddEnemy("Archer", {0, 0, 10});
  ShotArgs shot;
  EnemyShot(shot, archer, *battle.hero);
  // Lets the shot survive its contacts, so the same collider can be presented twice.
  shot.asset->IgnoreEnemy = true;
  auto& projectile = battle.Shoot(shot);
  // Any collider tagged "Player" stands for the target; enemy shots keep no list of bodies hit.
  TestCharacter& decoy = battle.AddCharacter("Decoy", "Player", "Player", {4, 0, 4});
  battle.Settle();
  EXPECT_FALSE(projectile.ProcessTriggerEvent(decoy.enemyCollider));
  EXPECT_FALSE(projectile.ProcessTriggerEvent(decoy.enemyCollider));
  EXPECT_TRUE(decoy.receiver->hits.empty());
  // Two contacts with one collider give two hits, unlike hero shots, which count a character once
  // per leg.
  ASSERT_EQ(battle.hero->receiver->hits.size(), 2u);
  EXPECT_EQ(battle.hero->receiver->hits[0].Source, "Archer");
  EXPECT_EQ(battle.hero->receiver->hits[0].Projectile, nullptr);
  // The archer's own body is not met.
  EXPECT_FALSE(projectile.ProcessTriggerEvent(archer.enemyCollider));
}

// With no target set, the tags alone decide which layers the rays search and who is hurt.
TEST(ProjectileContacts, AnUntargetedShotHitsWhatItsTagsName) {
  {
    SCOPED_TRACE("a hero shot whose target was lost");
    ShootingTestWorld battle;
    TestCharacter& slime = battle.AddEnemy("Slime", {0, 0, 3});
    auto& projectile = battle.Shoot({});
    EXPECT_EQ(projectile.ProjectileMask(), Layers::EnemyMask());
    battle.Step(40);
    EXPECT_EQ(slime.receiver->hits.size(), 1u);
    EXPECT_FALSE(projectile.IsArmed());
  }
  {
    SCOPED_TRACE("an enemy shot without a target");
    ShootingTestWorld battle;
    TestCharacter& archer = battle.AddEnemy("Archer", {0, 0, 3});
    ShotArgs shot;
    EnemyShot(shot, archer, *battle.hero);
    // Takes back the target that the helper set; the tags and the layer stay those of an enemy
    // shot.
    shot.target = nullptr;
    shot.position = {0, 1, 1};
    // Flies toward -z, away from the archer at z 3, so what it meets is the hero.
    shot.aim = {0, 1, -2};
    auto& projectile = battle.Shoot(shot);
    EXPECT_EQ(projectile.ProjectileMask(), Layers::PlayerMask());
    battle.Step(40);
    EXPECT_EQ(battle.hero->receiver->hits.size(), 1u);
    EXPECT_FALSE(projectile.IsArmed());
  }
}

// Each hop goes to the nearest enemy other than the one just hit, and the hit after the last
// allowed ricochet ends the flight.
TEST(ProjectileContacts, RicochetsFlyToTheNearestOtherEnemyWhileTheWeaponAllows) {
  ShootingTestWorld battle;
  TestCharacter& a = battle.AddEnemy("A", {0, 0, 3});
  TestCharacter& b = battle.AddEnemy("B", {3, 0, 3});
  // From A, B is 3 units away and C is 3.9, so B comes first. From B, C is 2.5 away and A is 3, so
  // the shot goes on to C instead of back.
  TestCharacter& c = battle.AddEnemy("C", {3, 0, 5.5f});
  TestCharacter& far = battle.AddEnemy("Far", {-9, 0, 3});
  ShotArgs shot;
  shot.weapon->IsRicocheting = true;
  shot.weapon->RicochetCount = 3;  // two ricochets
  auto& projectile = battle.Shoot(shot);
  for (int i = 0; i < 300 && projectile.IsArmed(); ++i) battle.Step();
  EXPECT_FALSE(projectile.IsArmed());
  EXPECT_EQ(a.receiver->hits.size(), 1u);
  EXPECT_EQ(b.receiver->hits.size(), 1u);
  EXPECT_EQ(c.receiver->hits.size(), 1u);
  EXPECT_TRUE(far.receiver->hits.empty());
  // From A to B (+x), then from B to C (+z), where it ended.
  const Vector3 atA = a.receiver->hits[0].Position;
  const Vector3 atB = b.receiver->hits[0].Position;
  const Vector3 atC = c.receiver->hits[0].Position;
  EXPECT_GT(atB.x, atA.x + 1.5f);
  EXPECT_GT(atC.z, atB.z + 1.0f);
  // The flight stops exactly at its last hit and does not finish the step.
  EXPECT_EQ(projectile.GetTransform().Position(), atC);
}

// The first world puts more enemies around the hit one than a search returns; the second offers
// none but the hit one itself.
TEST(ProjectileContacts, ARicochetSearchSeesAtMostFiveCollidersAndSkipsTheBodyHit) {
  ShootingTestWorld battle;
  TestCharacter& first = battle.AddEnemy("First", {0, 0, 3});
  std::vector<TestCharacter*> ring;
  for (int i = 0; i < 7; ++i) {
    // Spreads seven enemies from 40 to 130 degrees in steps of 15, on a circle of 4 units around
    // the first.
    const float angle = glm::radians(40.0f + 15.0f * static_cast<float>(i));
    ring.push_back(&battle.AddEnemy("Ring" + std::to_string(i),
                                    Vector3(4 * std::cos(angle), 0, 3 + 4 * std::sin(angle))));
  }
  ShotArgs shot;
  shot.weapon->IsRicocheting = true;
  // One ricochet: the hit on the first enemy starts it, and the next hit would end the flight.
  shot.weapon->RicochetCount = 2;
  auto& projectile = battle.Shoot(shot);
  battle.Step(17);
  ASSERT_EQ(first.receiver->hits.size(), 1u);
  ASSERT_TRUE(projectile.IsArmed());
  // Turned toward one of the enemies around the first, every one 4 units away.
  const Vector3 forward = projectile.GetTransform().Forward();
  const Vector3 at = projectile.GetTransform().Position();
  bool aimed = false;
  // Which of the equally distant enemies is chosen is left open, so a heading toward any one of
  // them passes.
  for (auto* enemy : ring) {
    Vector3 to = enemy->GetTransform().Position() - at;
    // Drops the height, because the flight is level while the characters' origins lie lower.
    to.y = 0.0f;
    // A cosine above 0.9999 means less than about 0.8 degrees off. With neighbours 15 degrees
    // apart this cannot mistake a heading between two of them.
    aimed = aimed || glm::dot(glm::normalize(to), forward) > 0.9999f;
  }
  EXPECT_TRUE(aimed);

  // Only the hit enemy's own colliders around: the ricochet fails and the shot ends there.
  ShootingTestWorld lone;
  TestCharacter& brute = lone.AddEnemy("Brute", {0, 0, 3});
  Engine::GameObject& arm = lone.world().CreateGameObject("Arm", &brute.GetTransform());
  arm.SetTag("Enemy");
  arm.SetLayer(lone.world().Layers().NameToLayer("Enemy"));
  // Beside the body and within reach of the search. Its tag and layer fit, so just its belonging
  // to the character already hit rules it out.
  arm.GetTransform().SetLocalPosition({1.5f, 1, 0});
  arm.AddComponent<Engine::Physics::BoxCollider>();
  auto& lonely = lone.Shoot(shot);
  lone.Step(30);
  EXPECT_FALSE(lonely.IsArmed());
  EXPECT_EQ(brute.receiver->hits.size(), 1u);
}

// The list of characters already hurt must be cleared at the turn, or the slime would be spared on
// the way back.
TEST(ProjectileContacts, AReturningShotHitsOnItsWayOutAndBackAndEndsAtItsBaseEmitter) {
  ShootingTestWorld battle;
  TestCharacter& slime = battle.AddEnemy("Slime", {0, 0, 4});
  battle.AddWall("North", {0, 1, 10.25f}, {20, 3, 0.5f});
  auto& home = battle.AddEmitter("Base", {0, 1, -2});
  ShotArgs shot;
  shot.weapon->CanReturn = true;
  shot.baseEmitter = &home;
  auto& projectile = battle.Shoot(shot);
  ASSERT_TRUE(projectile.ObstacleHit().has_value());
  // The wall is 0.5 thick around z 10.25, so its near face, where the projectile turns back, lies
  // at z 10.
  EXPECT_NEAR(projectile.ObstacleHit()->point.z, 10.0f, 1e-4f);
  int returned = 0;
  auto connection = projectile.OnReturned.Connect([&](Sh::ProjectileController&) { ++returned; });
  // Out to z 10 and back to -2 is about 22 units, roughly 132 steps; the limit merely stops a shot
  // that fails to come home.
  for (int i = 0; i < 600 && projectile.IsArmed(); ++i) battle.Step();
  EXPECT_FALSE(projectile.IsArmed());
  // The model is given up when the flight ends, so code that runs afterwards must not expect to
  // find one.
  EXPECT_TRUE(projectile.Model() == nullptr);
  EXPECT_EQ(returned, 1);
  EXPECT_EQ(slime.receiver->hits.size(), 2u);
  EXPECT_TRUE(battle.hero->receiver->hits.empty());
  EXPECT_LT(std::abs(projectile.GetTransform().Position().z - home.Position().z), 0.4f);
}

// After a bounce the wall ahead has to be searched for again along the new heading. With the old
// prediction kept, the shot would not know of the north wall.
TEST(ProjectileContacts, BouncesTurnOffEachPredictedWallUntilTheWeaponRunsOut) {
  ShootingTestWorld battle;
  battle.AddWall("East", {5.25f, 1, 0}, {0.5f, 3, 40});
  battle.AddWall("West", {-5.25f, 1, 0}, {0.5f, 3, 40});
  battle.AddWall("North", {0, 1, 12.25f}, {20, 3, 0.5f});
  ShotArgs shot;
  shot.aim = {10, 1, 10};
  shot.weapon->IsBouncing = true;
  shot.weapon->BounceCount = 1;
  auto& projectile = battle.Shoot(shot);
  EXPECT_NEAR(projectile.GetTransform().Yaw(), 45.0f, 1e-3f);
  EXPECT_NEAR(projectile.ObstacleHit()->point.x, 5.0f, 1e-4f);
  // Leaves the loop at the bounce: the yaw jumps from 45 to 315 degrees, past the limit of 180.
  for (int i = 0; i < 600 && projectile.IsArmed() && projectile.GetTransform().Yaw() < 180.0f; ++i)
    battle.Step();
  // Off the east wall: heading north-west, and the wall ahead is now the north one.
  EXPECT_NEAR(projectile.GetTransform().Yaw(), 315.0f, 1e-2f);
  EXPECT_NEAR(projectile.ObstacleHit()->point.z, 12.0f, 1e-3f);
  for (int i = 0; i < 600 && projectile.IsArmed(); ++i) battle.Step();
  EXPECT_FALSE(projectile.IsArmed());
  EXPECT_NEAR(projectile.GetTransform().Position().z, 12.0f, 0.3f);
  // Leaving the east wall at (5, 5), the shot climbs 7 units to the north wall and drifts 7 units
  // west, to x -2. The tolerance of 0.3 covers the step length of 0.167.
  EXPECT_NEAR(projectile.GetTransform().Position().x, -2.0f, 0.3f);
}

// A wall counts as passed when the direction to the predicted contact lies more than 100 degrees
// off the flight. Until then the contact may even be slightly behind the projectile.
TEST(ProjectileContacts, TheWallTestReactsBeyondOneHundredDegreesFromTheFront) {
  struct Case {
    // Held as double, so that the angles just beside the limit stay distinct until the final
    // conversion to float.
    double degrees;
    bool ends;
  };
  for (const Case c :
       {Case{90.0, false}, Case{99.999, false}, Case{100.001, true}, Case{100.1, true}, Case{170.0, true}}) {
    SCOPED_TRACE(testing::Message() << c.degrees << " degrees");
    ShootingTestWorld battle;
    battle.AddWall("North", {0, 1, 20.25f}, {40, 3, 0.5f});
    ShotArgs shot;
    // Without speed the step leaves the projectile at the place it is given below.
    shot.asset->Speed = 0.0f;
    auto& projectile = battle.Shoot(shot);
    const Vector3 contact = projectile.ObstacleHit()->point;
    ASSERT_NEAR(contact.z, 20.0f, 1e-4f);
    // Stand the projectile where the predicted contact lies that many degrees off its flight (+z).
    const double radians = glm::radians(c.degrees);
    // The vector from the projectile to the contact, three units long. At 90 degrees it is (3, 0,
    // 0), beside the projectile; at 170 its z is -2.95, nearly straight behind.
    const Vector3 away(static_cast<float>(3.0 * std::sin(radians)), 0.0f,
                       static_cast<float>(3.0 * std::cos(radians)));
    projectile.GetTransform().SetPosition(contact - away);
    battle.Step();
    EXPECT_EQ(projectile.IsArmed(), !c.ends);
  }
}

// The start of a shot can lie beyond something its base emitter has not passed yet. Arming
// searches that stretch itself, so something standing close to the shooter is not skipped.
TEST(ProjectileContacts, ArmingMeetsWhatLiesBetweenTheBaseEmitterAndTheStart) {
  struct Case {
    const char* name;
    Vector3 enemy;
    bool hitAtArming;
  };
  const Case cases[] = {{"the target nearer the start than the base emitter", {0.5f, 0, -1}, true},
                        {"the target around the base emitter", {0, 0, -2.2f}, true},
                        {"the target ahead", {0, 0, 5}, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ShootingTestWorld battle;
    TestCharacter& slime = battle.AddEnemy("Slime", c.enemy);
    auto& base = battle.AddEmitter("Base", {0, 1, -2});
    ShotArgs shot;
    shot.baseEmitter = &base;
    shot.target = &slime;
    auto& projectile = battle.Shoot(shot);
    // Checked with no step in between, so the hit happened while the shot was being armed.
    EXPECT_EQ(slime.receiver->hits.size(), c.hitAtArming ? 1u : 0u);
    EXPECT_EQ(projectile.IsArmed(), !c.hitAtArming);
  }
  // A wall between the base emitter and the start is the wall ahead, already passed.
  ShootingTestWorld battle;
  battle.AddWall("Crate", {0, 1, -1}, {2, 2, 0.2f});
  auto& base = battle.AddEmitter("Base", {0, 1, -2});
  ShotArgs shot;
  shot.baseEmitter = &base;
  auto& projectile = battle.Shoot(shot);
  ASSERT_TRUE(projectile.ObstacleHit().has_value());
  // The crate spans z -1.1 to -0.9, and seen from the base emitter at -2 its near face is the one
  // at -1.1.
  EXPECT_NEAR(projectile.ObstacleHit()->point.z, -1.1f, 1e-4f);
  battle.Step();
  // The contact lies straight behind the start at z 0, so the wall test ends the flight on its
  // first step.
  EXPECT_FALSE(projectile.IsArmed());
}

// A projectile with its own collider may meet the wall in more than one way. The flight must still
// end once, with one despawn effect.
TEST(ProjectileContacts, AWeavingShotWithItsOwnColliderEndsOnceAtAWall) {
  ShootingTestWorld battle;
  battle.AddTemplate("Wave", R"({"components": [
      {"type": "TW.RH.Engine.Physics.SphereCollider", "fields": {"radius": 0.3, "isTrigger": true}},
      {"type": "TW.RH.ScenicLogic.Battle.Shooting.ProjectileController", "fields": {"hasCollider": )"
                             R"(true}}]})");
  battle.AddWall("North", {0, 1, 6.25f}, {20, 3, 0.5f});
  ShotArgs shot;
  shot.pool = "Wave";
  shot.asset->Trajectory = ProjectileTrajectory::Sinusoidal;
  shot.asset->DespawnEffect = "[FX]_Hit";
  auto& projectile = battle.Shoot(shot);
  for (int i = 0; i < 120 && projectile.IsArmed(); ++i) battle.Step();
  EXPECT_FALSE(projectile.IsArmed());
  // The wall's near face is at z 6, and the allowance of 0.3 is the collider's radius.
  EXPECT_LT(projectile.GetTransform().Position().z, 6.3f);
  EXPECT_EQ(battle.effects->calls.size(), 1u);
  // The authored radius is back for the next flight.
  EXPECT_FLOAT_EQ(projectile.GetComponent<Engine::Physics::SphereCollider>()->Radius(), 0.3f);
}

// The prediction belongs to one flight. Arming has to clear it even if the new search finds no
// wall.
TEST(ProjectileContacts, AReusedProjectileForgetsThePreviousFlightsWall) {
  ShootingTestWorld battle;
  battle.AddWall("East", {10.25f, 1, 0}, {0.5f, 3, 3});
  ShotArgs east;
  east.aim = {10, 1, 0};
  auto& projectile = battle.Shoot(east);
  ASSERT_TRUE(projectile.ObstacleHit().has_value());
  battle.Step(5);
  // Ended long before the wall, so the prediction at x 10 is still unused when the object goes
  // back.
  projectile.Despawn();
  // North into the open: no wall ahead, so nothing to pass.
  auto& again = battle.Shoot({});
  ASSERT_EQ(&again, &projectile);
  EXPECT_FALSE(again.ObstacleHit().has_value());
  battle.Step(60);
  // A leftover contact at (10, 1, 0) would fall more than 100 degrees behind a northward flight
  // after about 1.8 units and end it; reaching z 10 shows that it is gone.
  EXPECT_TRUE(again.IsArmed());
  EXPECT_NEAR(again.GetTransform().Position().z, 10.0f, 1e-3f);
}

}  // namespace
}  // namespace TW::RH::Tests::Shooting
