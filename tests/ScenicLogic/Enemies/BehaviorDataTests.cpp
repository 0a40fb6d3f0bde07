// The enemy's blackboard, its arrived-or-stuck test, knockback against the stage's walls and random
// destinations that stop short of obstacles.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "Engine/Physics/Collider.h"
#include "Engine/Physics/PhysicsSettings.h"
#include "Engine/Physics/PhysicsWorld.h"
#include "Engine/Physics/Rigidbody.h"
#include "Engine/Random.h"
#include "ScenicLogic/Battle/Entities/Enemies/EnemyBehaviorData.h"
#include "ScenicLogic/Battle/Entities/Enemies/KnockbackController.h"
#include "ScenicLogic/Battle/Entities/Enemies/PhysicsNavigation.h"
#include "ScenicLogic/Common/Layers.h"
#include "ScenicTestWorld.h"
#include "TestPaths.h"

namespace TW::RH::Tests::Enemies {
namespace {

namespace En = ScenicLogic::Battle::Entities::Enemies;
using TW::RH::Common::Vector3;

// An enemy body (a kinematic sphere of radius 0.5) in a room whose walls' inner faces stand at x = -3
// (an obstacle), x = 3 (the stage's frame), z = -3 and z = 3 (obstacles).
class Room {
 public:
  // Builds the scene in a fixed order: the layer rules come first because the walls and the enemy
  // look their layers up by name, and the data comes before Inject, which hands the knockback a
  // plain pointer to it.
  Room() {
    Engine::Physics::LoadPhysicsSettings(*scene.resources, "Settings/Physics", world().Layers(), physics());
    ScenicLogic::Common::Layers::Use(world().Layers());
    // The centre sits half a thickness outside the face: -3.5 + 1.0 / 2 gives the inner face at x
    // = -3. Each wall is 8 long, so it reaches from -4 to 4 and the corners are closed.
    AddWall({-3.5f, 0.75f, 0.0f}, {1.0f, 1.5f, 8.0f}, "Obstacle");
    AddWall({3.5f, 0.75f, 0.0f}, {1.0f, 1.5f, 8.0f}, "Frame");
    AddWall({0.0f, 0.75f, -3.5f}, {8.0f, 1.5f, 1.0f}, "Obstacle");
    AddWall({0.0f, 0.75f, 3.5f}, {8.0f, 1.5f, 1.0f}, "Obstacle");
    enemy = &world().CreateGameObject("Enemy");
    enemy->SetLayer(world().Layers().NameToLayer("Enemy"));
    body = &enemy->AddComponent<Engine::Physics::Rigidbody>();
    // Kinematic, so no force or gravity moves the body between the steps a test counts.
    body->SetIsKinematic(true);
    collider = &enemy->AddComponent<Engine::Physics::SphereCollider>();
    collider->SetRadius(0.5f);
    // With radius 0.5 the sphere spans heights 0.3 to 1.3 above the enemy's position, within the
    // walls' 0 to 1.5.
    collider->SetCenter({0.0f, 0.8f, 0.0f});
    data = std::make_unique<En::EnemyBehaviorData>(nullptr, enemy->GetTransform(), body, collider, nullptr,
                                                   3.0f);
    knockback.Inject(data.get());
    scene.loop.Step();
  }

  Engine::World& world() { return scene.world; }
  Engine::Physics::PhysicsWorld& physics() { return world().GetPhysics(); }
  // The layer's name also serves as the object's name. The size is the full extent, not the half
  // extent, as the face positions above rely on.
  void AddWall(const Vector3& center, const Vector3& size, const char* layer) {
    Engine::GameObject& wall = world().CreateGameObject(layer);
    wall.SetLayer(world().Layers().NameToLayer(layer));
    wall.GetTransform().SetPosition(center);
    wall.AddComponent<Engine::Physics::BoxCollider>().SetSize(size);
  }
  // Moves the enemy outright, with no regard for walls, then runs one frame so that a push played
  // next begins from a settled position.
  void Place(const Vector3& position) {
    enemy->GetTransform().SetPosition(position);
    scene.loop.Step();
  }
  [[nodiscard]] Vector3 Position() const { return enemy->GetTransform().Position(); }

  // Declared first because the knockback's initializer below reads its timers and its loop's time.
  // It is also destroyed last, after the data and the knockback that point into it.
  ScenicTestWorld scene{ContentDir()};
  // Owned by the world, as are the body and the collider; these pointers are good for as long as
  // the scene lives.
  Engine::GameObject* enemy = nullptr;
  Engine::Physics::Rigidbody* body = nullptr;
  Engine::Physics::SphereCollider* collider = nullptr;
  std::unique_ptr<En::EnemyBehaviorData> data;
  En::KnockbackController knockback{*scene.timers, scene.loop.GetTime()};
};

TEST(Knockback, PushesAtTenUnitsPerSecondForDistanceOverSpeedAndNothingShorterThanOneStep) {
  // Physics steps 1/60 s: one step moves 1/6 unit; a push must last longer than one step.
  const float step = 10.0f / 60.0f;
  // At 10 units per second, 0.16 units would take 0.016 s, less than a step of 0.0167 s, so
  // nothing moves. 0.5 units take 0.05 s, which is 3 steps of 1/6 unit.
  const struct {
    float distance;
    int movingSteps;
  } rows[] = {{0.1f, 0}, {0.16f, 0}, {0.5f, 3}, {1.0f, 6}, {2.0f, 12}};
  for (const auto& row : rows) {
    Room room;
    room.Place({-2.0f, 0.0f, 0.0f});
    room.knockback.Play({1.0f, 0.0f, 0.0f}, row.distance);
    int moving = 0;
    float last = room.Position().x;
    // Sixty frames are one second, five times the longest push of 0.2 s, so the end of each push
    // and any movement after it are seen.
    for (int frame = 0; frame < 60; ++frame) {
      room.scene.loop.Step();
      const float x = room.Position().x;
      // The small threshold keeps rounding noise from counting as a step; a real step is about
      // 0.167.
      if (x - last > 0.0001f) {
        ++moving;
        EXPECT_NEAR(x - last, step, 0.001f) << row.distance;
      }
      last = x;
    }
    EXPECT_EQ(moving, row.movingSteps) << row.distance;
    // The travel is the whole steps counted. Starting at -2, even the longest push ends at 0,
    // clear of the wall at x = 3.
    EXPECT_NEAR(room.Position().x, -2.0f + row.movingSteps * step, 0.002f) << row.distance;
    EXPECT_FALSE(room.knockback.IsPlaying()) << row.distance;
    EXPECT_NEAR(room.Position().z, 0.0f, 0.0001f);
  }
}

TEST(Knockback, ThreeUnitsTakeThreeTenthsOfASecond) {
  Room room;
  room.AddWall({50.0f, 0.75f, 0.0f}, {1.0f, 1.5f, 1.0f}, "Obstacle");
  room.Place({-10.0f, 0.0f, 10.0f});  // outside the room, nothing in the way
  room.knockback.Play({0.0f, 0.0f, -1.0f}, 3.0f);
  // 3 units at 10 per second take 0.3 s: still playing at 0.25 s, over at 0.35 s.
  room.scene.loop.Advance(0.25);
  EXPECT_TRUE(room.knockback.IsPlaying());
  room.scene.loop.Advance(0.1);
  EXPECT_FALSE(room.knockback.IsPlaying());
  // A few more frames let a step that was asked for before the end take effect ahead of the
  // position check.
  room.scene.loop.Step(3);
  EXPECT_NEAR(room.Position().z, 7.0f, 0.01f);
}

TEST(Knockback, StopsAtEachWallItsLayerMeetsAndSlidesAlongIt) {
  // The inner faces stand 3 units out; a body of radius 0.5 stops 0.5 (and a skin of 0.02) before them. The
  // frame holds every enemy; obstacles only those whose layer meets them.
  const struct {
    // The row's label, printed when a check fails, since the rows share the same assertions.
    const char* what;
    const char* layer;
    Vector3 start;
    Vector3 direction;
    float distance;
    Vector3 end;
  } rows[] = {
      {"west obstacle", "Enemy", {0, 0, 0}, {-1, 0, 0}, 5, {-2.48f, 0, 0}},
      {"east frame", "Enemy", {0, 0, 0}, {1, 0, 0}, 5, {2.48f, 0, 0}},
      {"south obstacle", "Enemy", {0, 0, 0}, {0, 0, -1}, 5, {0, 0, -2.48f}},
      {"north obstacle", "Enemy", {0, 0, 0}, {0, 0, 1}, 5, {0, 0, 2.48f}},
      {"short of the wall", "Enemy", {0, 0, 0}, {1, 0, 0}, 1, {1, 0, 0}},
      {"slides along the frame", "Enemy", {2, 0, 0}, {0.70710677f, 0, 0.70710677f}, 2, {2.48f, 0, 1.41421f}},
      {"flyer over the west obstacle", "EnemyIgnoreObstacle", {0, 0, 0}, {-1, 0, 0}, 4, {-4, 0, 0}},
      {"flyer against the east frame", "EnemyIgnoreObstacle", {0, 0, 0}, {1, 0, 0}, 5, {2.48f, 0, 0}},
  };
  for (const auto& row : rows) {
    Room room;
    // The layer is set before the frame that Place runs, so the push starts with the row's layer
    // already in force.
    room.enemy->SetLayer(room.world().Layers().NameToLayer(row.layer));
    room.Place(row.start);
    room.knockback.Play(row.direction, row.distance);
    // The longest push is 5 units, or 0.5 s, so one second covers each row.
    room.scene.loop.Advance(1.0);
    const Vector3 end = room.Position();
    EXPECT_NEAR(end.x, row.end.x, 0.02f) << row.what;
    EXPECT_NEAR(end.z, row.end.z, 0.02f) << row.what;
  }
}

TEST(Knockback, IsNotHeldToTheBattleGrid) {
  // Column 25 is far outside the grid's columns 0..10; with no wall there the push goes its whole way.
  Room room;
  room.Place({20.0f, 0.0f, 0.0f});
  room.knockback.Play({1.0f, 0.0f, 0.0f}, 1.0f);
  room.scene.loop.Advance(0.5);
  EXPECT_NEAR(room.Position().x, 21.0f, 0.01f);
}

TEST(Knockback, ASecondPushReplacesTheFirstAndClearStopsAtOnce) {
  Room room;
  room.Place({-2.0f, 0.0f, -2.0f});
  room.knockback.Play({1.0f, 0.0f, 0.0f}, 3.0f);
  // Six frames give five steps of movement: a step asked for in one frame shows in the next. One
  // step is therefore still on its way when the second push begins.
  room.scene.loop.Step(6);
  const float x = room.Position().x;
  EXPECT_NEAR(x, -2.0f + 5.0f / 6.0f, 0.01f) << "the first push ran five steps";
  // The new direction is at right angles to the old one, so anything left of the first push shows
  // in x alone and the second in z alone.
  room.knockback.Play({0.0f, 0.0f, 1.0f}, 1.0f);
  room.scene.loop.Advance(0.5);
  EXPECT_NEAR(room.Position().x, x + 1.0f / 6.0f, 0.01f) << "only the step already asked for";
  EXPECT_NEAR(room.Position().z, -1.0f, 0.01f);

  room.knockback.Play({0.0f, 0.0f, 1.0f}, 2.0f);
  room.scene.loop.Step(3);
  // Cleared after 3 frames of a push that would last 12 steps. The bound below allows for one step
  // of 1/6 unit already under way.
  room.knockback.Clear();
  const float z = room.Position().z;
  room.scene.loop.Advance(0.5);
  EXPECT_LE(room.Position().z - z, 1.0f / 6.0f + 0.001f);
  // Counts the timers of the whole scene, so neither the replaced push nor the cleared one has
  // left a timer behind.
  EXPECT_EQ(room.scene.timers->ActiveCount(), 0u);
}

// IsNewTarget answers true when a new target is due, here because the old one is reached. The
// limit lies between 0.77 and 0.78, whose squares are 0.593 and 0.608. No navigation tick runs, so
// standing still plays no part.
TEST(Navigation, IsNewTargetWithinAboutSevenTenthsOfAUnit) {
  const struct {
    float distance;
    bool arrived;
  } rows[] = {{0.0f, true}, {0.7f, true}, {0.77f, true}, {0.78f, false}, {0.8f, false}, {3.0f, false}};
  for (const auto& row : rows) {
    Room room;
    room.data->NavigationData.SetNewTarget({row.distance, 0.0f, 0.0f});
    EXPECT_EQ(room.data->NavigationData.IsNewTarget(), row.arrived) << row.distance;
  }
}

TEST(Navigation, StandingStillAtATenthOfAUnitForMoreThanTwoTenthsOfASecondIsStuck) {
  Room room;
  // Ten units away is far beyond the arrival distance, so in this test a true answer can come from
  // standing still alone.
  room.data->NavigationData.SetNewTarget({10.0f, 0.0f, 0.0f});
  // Sets the position first and then reports 0.05 s passed, so each call compares the new x with
  // the one remembered before.
  auto tick = [&](float x) {
    room.enemy->GetTransform().SetPosition({x, 0.0f, 0.0f});
    room.data->NavigationData.UpdateNavigationInfo(0.05f);
  };
  tick(1.01f);  // the first tick compares with the origin
  // 1.01 to 1.09 share the tenth 10, so these four ticks add 4 * 0.05 = 0.2 s, just at the limit.
  for (float x : {1.03f, 1.05f, 1.07f, 1.09f}) tick(x);
  EXPECT_FALSE(room.data->NavigationData.IsNewTarget()) << "0.2 s is not more than 0.2 s";
  tick(1.02f);
  EXPECT_TRUE(room.data->NavigationData.IsNewTarget()) << "1.01 to 1.09 counts as standing still";
  tick(1.12f);
  EXPECT_FALSE(room.data->NavigationData.IsNewTarget()) << "a move past the tenth starts again";
  // Truncated toward zero: -0.05 and 0.05 share the tenth 0.
  tick(-0.05f);
  // Five ticks in the tenth 0 make 0.25 s. Rounding down would put -0.05 in the tenth -1, the
  // first of these ticks would count as a move, and the remaining four would reach just 0.2 s.
  for (int i = 0; i < 5; ++i) tick(0.05f);
  EXPECT_TRUE(room.data->NavigationData.IsNewTarget());
}

TEST(BehaviorData, ResetClearsTheBehavioursStateButKeepsTargetLockPlayingAndBounces) {
  Room room;
  auto& data = *room.data;
  data.TargetLocked = true;
  data.IsPlaying = true;
  data.TargetPosition = {1, 0, 2};
  data.MoveDirection = {1, 0, 0};
  data.BehaviorTimer = 2.5f;
  data.IsStartDelayFinish = true;
  data.IsFinishDelayStart = true;
  // The bounce list comes back by reference, so this entry goes into the data's own list and the
  // size check after the reset sees it.
  data.EnemyBounce().emplace_back(Vector3(1, 0, 0));
  data.Reset();
  EXPECT_FALSE(data.IsStartDelayFinish);
  EXPECT_FALSE(data.IsFinishDelayStart);
  EXPECT_EQ(data.MoveDirection, Vector3(0.0f));
  EXPECT_EQ(data.BehaviorTimer, 0.0f);
  EXPECT_TRUE(data.TargetLocked);
  EXPECT_TRUE(data.IsPlaying);
  EXPECT_EQ(data.TargetPosition, Vector3(1, 0, 2));
  EXPECT_EQ(data.EnemyBounce().size(), 1u);
}

TEST(BehaviorData, ResetEndsTheRunningSequenceAtItsEndWithoutReenteringAGuardedFinish) {
  Room room;
  auto& data = *room.data;
  auto& tweens = *room.scene.tweens;
  float value = 0.0f;
  int finished = 0;
  int completed = 0;
  data.Sequence = tweens.CreateSequence();
  // The tween runs for 1 s and the reset comes after 10 frames, about 0.17 s, so the value can be
  // 5 only if the reset carries the sequence to its end.
  data.Sequence.Append(
      tweens.To<float>([&] { return value; }, [&](const float& v) { value = v; }, 5.0f, 1.0));
  data.Sequence.AppendCallback(data.Guard([&] { ++finished; }));
  data.Sequence.OnComplete(data.Guard([&] { ++finished; }));
  // The outer callback is not guarded and the one inside is. Counting both shows that the
  // completion did run and that the guard alone kept the finish silent.
  data.Sequence.OnComplete([&, guarded = data.Guard([&] { ++finished; })] {
    ++completed;
    guarded();
  });
  room.scene.loop.Step(10);
  data.Reset();
  EXPECT_EQ(value, 5.0f) << "the sequence's end state";
  EXPECT_EQ(completed, 1) << "its completion ran";
  EXPECT_EQ(finished, 0) << "no finish made before the reset";
  EXPECT_FALSE(data.Sequence.IsActive());

  // A finish guarded after the reset runs when its own sequence ends.
  data.Sequence = tweens.CreateSequence();
  // The guard has to be made after the reset: those made earlier stay silent for good, while this
  // one belongs to the current run.
  data.Sequence.AppendInterval(0.1).OnComplete(data.Guard([&] { ++finished; }));
  room.scene.loop.Advance(0.2);
  EXPECT_EQ(finished, 1);
}

TEST(BehaviorData, ResetVelocityStopsOnlyAnAwakeDynamicBody) {
  Room room;
  // Velocities are set on a dynamic body, and no frame runs before the reset, so gravity and
  // contacts can't alter what is checked.
  room.body->SetIsKinematic(false);
  room.body->SetVelocity({2, 0, 1});
  room.body->SetAngularVelocity({0, 3, 0});
  room.data->ResetVelocity();
  EXPECT_EQ(room.body->Velocity(), Vector3(0.0f));
  EXPECT_EQ(room.body->AngularVelocity(), Vector3(0.0f));
  room.body->SetIsKinematic(true);
  room.data->ResetVelocity();  // nothing to stop, nothing breaks
  EXPECT_EQ(room.body->Velocity(), Vector3(0.0f));
}

TEST(BehaviorData, RotationsTurnAboutTheVerticalAxisOnly) {
  const struct {
    Vector3 direction;
    float yaw;
  } rows[] = {{{0, 0, 1}, 0}, {{1, 0, 0}, 90}, {{0, 0, -1}, 180}, {{-1, 0, 0}, 270}, {{1, 5, 1}, 45}};
  // The row {1, 5, 1} shows that height is dropped before the turn is worked out: only x and z
  // count, giving 45 degrees and no pitch.
  for (const auto& row : rows) {
    const auto rotation = En::EnemyBehaviorData::GetRotationByDirection(row.direction);
    const Vector3 euler = Engine::ToEulerAngles(rotation);
    // Brings the angle into 0 to 360, so that facing -x compares as 270 even when it is reported
    // as -90.
    EXPECT_NEAR(std::fmod(euler.y + 360.0f, 360.0f), row.yaw, 0.01f) << row.yaw;
    EXPECT_NEAR(euler.x, 0.0f, 0.01f);
    EXPECT_NEAR(euler.z, 0.0f, 0.01f);
  }
  Room room;
  // A quarter of the way from facing +z to facing +x at speed 5 for 0.05 s; at least all the way.
  const Vector3 turned =
      Engine::ToEulerAngles(room.data->GetDeltaRotationByDirection({1, 0, 0}, 5.0f, 0.05f));
  // The share of the turn is speed times time: 5 * 0.05 = 0.25, and a quarter of 90 degrees is
  // 22.5. In the next call 5 * 1.0 is held to 1, so the turn stops at 90 and does not overshoot.
  EXPECT_NEAR(turned.y, 22.5f, 1.5f);
  const Vector3 whole = Engine::ToEulerAngles(room.data->GetDeltaRotationByDirection({1, 0, 0}, 5.0f, 1.0f));
  EXPECT_NEAR(whole.y, 90.0f, 0.01f);
}

// The random point the navigation draws for a seed: the same generator, drawn the same way.
Vector3 RandomOffset(uint32_t seed, float radius) {
  // The test relies on the disc being the first thing drawn from the generator; any draw added
  // ahead of it in the navigation would shift the expected points.
  Engine::Random random(seed);
  const auto disc = random.InsideUnitCircle() * radius;
  return {disc.x, 0.0f, disc.y};
}

TEST(Navigation, RandomDestinationsStopOneUnitShortOfObstaclesButNeverBeyondTheRandomPoint) {
  constexpr uint32_t kSeed = 7;
  constexpr float kRadius = 6.0f;
  const Vector3 origin(30.0f, 0.8f, 0.0f);  // away from the room
  const Vector3 offset = RandomOffset(kSeed, kRadius);
  const float length = std::sqrt(offset.x * offset.x + offset.z * offset.z);
  // The rows place obstacles at length - 0.5 and expect stops at length - 2, so the length must
  // leave both well in front of the origin.
  ASSERT_GT(length, 3.0f) << "pick a seed that reaches out";
  const Vector3 direction = offset / length;
  const struct {
    const char* what;
    float obstacleAt;  // along the random direction; 0 for none
    // Passed as the last argument, it lengthens the cast past the random point without moving the
    // point itself.
    float extra;
    float expectedAlong;  // NAN: the random point itself
  } rows[] = {
      {"open ground", 0.0f, 0.0f, NAN},
      {"open ground, long cast", 0.0f, 100.0f, NAN},
      {"obstacle past the point, short cast", length + 2.0f, 0.0f, NAN},
      {"obstacle past the point, long cast", length + 2.0f, 100.0f, NAN},
      // A sphere obstacle of radius 0.5 at distance d is met at d - 0.5; one unit back from there.
      {"obstacle before the point", length - 0.5f, 0.0f, length - 2.0f},
      {"obstacle before the point, long cast", length - 0.5f, 100.0f, length - 2.0f},
      // Touched by the cast's sphere at its start (surface 0.4 away): still not passed through.
      {"obstacle against the enemy", 0.9f, 100.0f, -0.6f},
  };
  // For a length of 5, a rock at 4.5 is met at 4.0 and the result lies at 3.0, which is length -
  // 2. A rock at 7 is met at 6.5; one back is 5.5, beyond the point, so the point itself stands.
  // At 0.9 the surface is 0.4 away, and one back is -0.6, behind the enemy.
  for (const auto& row : rows) {
    Room room;
    if (row.obstacleAt > 0.0f) {
      Engine::GameObject& rock = room.world().CreateGameObject("Rock");
      rock.SetLayer(room.world().Layers().NameToLayer("Obstacle"));
      rock.GetTransform().SetPosition(origin + direction * row.obstacleAt);
      rock.AddComponent<Engine::Physics::SphereCollider>().SetRadius(0.5f);
      // The rock has to be part of the physics world before the cast, which runs straight after
      // with no frame of its own.
      room.scene.loop.Step();
    }
    // Seeded afresh for each row, so that each draws the same point as RandomOffset did.
    Engine::Random random(kSeed);
    const Vector3 found = En::PhysicsNavigation::GetRandomPositionWithBoundCheck(
        room.physics(), random, origin, kRadius, 0.5f, row.extra);
    const Vector3 expected =
        std::isnan(row.expectedAlong) ? origin + offset : origin + direction * row.expectedAlong;
    EXPECT_NEAR(found.x, expected.x, 0.02f) << row.what;
    EXPECT_NEAR(found.z, expected.z, 0.02f) << row.what;
  }
}

}  // namespace
}  // namespace TW::RH::Tests::Enemies
