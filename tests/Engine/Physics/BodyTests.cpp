/*
 * Drives rigid bodies through the stepped loop and checks where they end up, what stops them and
 * what they report. Tests place bodies and boxes with the fixture's helpers, set velocities,
 * forces or move targets, run a number of steps and then read bodies, transforms, ray casts or
 * recorded contacts. Movement happens in the ground plane, x and z, while the height comes from
 * the transform. Data flows both ways between a body and its transform: a step writes the body's
 * movement back, and a transform set from outside moves the body.
 */
#include <gtest/gtest.h>

#include <cmath>

#include <glm/gtc/constants.hpp>

#include "PhysicsFixture.h"

namespace TW::RH::Engine::Physics::Tests {
namespace {

// Length of one physics step. A speed of 6 units per second therefore covers 0.1 units a step, a
// figure many of the expected positions build on.
constexpr float kStep = 1.0f / 60.0f;

TEST_F(PhysicsTest, AVelocityChangeFollowedByAResetMovesExactlyOneStepAtThatVelocity) {
  Rigidbody& hero = Actor("hero", {0, 0, 0});
  // The push waits for the step, while setting the velocity acts at once, so the reset clears what
  // the last step left behind and not the push just added. The speed stays at (3, 0, 4) and does
  // not grow from step to step: after 30 steps the hero is at x 1.5 and z 2.
  hero.GetGameObject().AddComponent<FixedWork>([&] {
    hero.AddForce({3, 0, 4}, ForceMode::VelocityChange);
    hero.SetVelocity({0, 0, 0});
    hero.SetAngularVelocity({0, 0, 0});
  });
  loop.Step(30);
  const Vector3 position = hero.Position();
  EXPECT_NEAR(position.x, 3 * 30 * kStep, 1e-4f);
  EXPECT_NEAR(position.z, 4 * 30 * kStep, 1e-4f);
  EXPECT_EQ(position.y, 0.0f) << "the height is the transform's own";
}

TEST_F(PhysicsTest, ForcesDivideByMassAndDragDampsEachStep) {
  struct Case {
    ForceMode mode;
    float mass;
    float drag;
    float expected;  // velocity after one step of a push of 10 along x
  };
  // Force and Impulse divide by the mass, and Force and Acceleration are spread over the step.
  // With mass 2 the push of 10 gives 0.083, 0.167, 5 and 10 in turn. Drag divides the speed by 1 +
  // step x drag, so with a drag of 3 it is 10 / 1.05, about 9.52.
  const Case cases[] = {
      {ForceMode::Force, 2, 0, 10 / 2.0f * kStep},
      {ForceMode::Acceleration, 2, 0, 10 * kStep},
      {ForceMode::Impulse, 2, 0, 10 / 2.0f},
      {ForceMode::VelocityChange, 2, 0, 10},
      {ForceMode::VelocityChange, 1, 3, 10 / (1 + kStep * 3)},
  };
  for (const Case& c : cases) {
    Rigidbody& body = Actor("body", {0, 0, 0});
    body.SetMass(c.mass);
    body.SetDrag(c.drag);
    body.AddForce({10, 0, 0}, c.mode);
    loop.Step();
    EXPECT_NEAR(body.Velocity().x, c.expected, 1e-4f) << static_cast<int>(c.mode) << " drag " << c.drag;
    // The body goes, and a step runs, before the next case puts its own body on the same spot.
    body.GetGameObject().Destroy();
    loop.Step();
  }
}

TEST_F(PhysicsTest, MovePositionReachesItsTargetInOneStepUnlessAWallIsInTheWay) {
  Rigidbody& walker = Actor("walker", {0, 0, 0});
  walker.SetVelocity({1, 0, 0});
  walker.MovePosition({0, 0, 2});
  loop.Step();
  EXPECT_NEAR(walker.Position().z, 2.0f, 1e-4f);
  EXPECT_NEAR(walker.Position().x, 0.0f, 1e-4f) << "the move replaces the velocity for its step";
  EXPECT_NEAR(walker.Velocity().x, 1.0f, 1e-5f) << "and the velocity comes back after it";
  walker.SetVelocity({0, 0, 0});

  // The wall's near face is at z 3.75. A walker of radius 0.5 has to stop with its centre near
  // 3.25, and the check allows 0.05 more.
  Box("wall", {0, 1, 4}, {4, 2, 0.5f});
  walker.MovePosition({0, 0, 8});  // straight through the wall
  loop.Step(5);
  EXPECT_LT(walker.Position().z, 3.75f - 0.5f + 0.05f) << "stopped at the wall's face";
  EXPECT_GT(walker.Position().z, 2.0f);

  // Standing near 3.25, the body has less than 2 units to go to 5, so one step is enough even with
  // the wall in between. The next target is 5 units away and the step is cut to 2, which ends at
  // 7.
  walker.SetIsKinematic(true);
  walker.MovePosition({0, 0, 5});
  loop.Step();
  EXPECT_NEAR(walker.Position().z, 5.0f, 1e-4f) << "a kinematic body is not stopped by static walls";
  walker.MovePosition({0, 0, 10});
  loop.Step();
  EXPECT_NEAR(walker.Position().z, 7.0f, 1e-4f) << "no body travels more than 2 units in a step";
  walker.SetVelocity({5, 0, 0});
  loop.Step();
  EXPECT_NEAR(walker.Position().x, 0.0f, 1e-5f) << "nor moved by velocities";
}

TEST_F(PhysicsTest, AKinematicBodyPushesADynamicOneWithoutBeingPushed) {
  Rigidbody& pusher = Actor("pusher", {0, 0, 0});
  pusher.SetIsKinematic(true);
  Rigidbody& crate = Actor("crate", {1.2f, 0, 0});
  // With a radius of 0.5 each, the two start 0.2 apart and touch after about four steps of 0.05.
  // With the pusher at 1.5 the crate belongs near 2.5, and the bound of 2.3 leaves room for some
  // overlap.
  for (int i = 1; i <= 30; ++i) {
    pusher.MovePosition({0.05f * static_cast<float>(i), 0, 0});
    loop.Step();
  }
  EXPECT_NEAR(pusher.Position().x, 1.5f, 1e-4f);
  EXPECT_GT(crate.Position().x, 2.3f) << "the crate was pushed ahead of the pusher";
}

// Box2D would solve a kinematic body that touches nothing as an island of its own; the facade moves it
// instead. It goes bit for bit where one kept in Box2D's islands goes (this one, by a crate resting near
// enough for a contact, never touching), stays awake while it walks and is met by queries at its new place.
TEST_F(PhysicsTest, AKinematicBodyWalkingAloneGoesExactlyWhereOneNearACrateGoes) {
  Rigidbody& alone = Actor("alone", {0, 0, 0});
  alone.SetIsKinematic(true);
  World other;
  TestLoop otherLoop{other};
  auto actor = [&](const std::string& name, Vector3 ground) -> Rigidbody& {
    GameObject& object = other.CreateGameObject(name);
    object.GetTransform().SetPosition(ground);
    auto& capsule = object.AddComponent<CapsuleCollider>();
    capsule.SetRadius(0.5f);
    capsule.SetCenter({0, 1, 0});
    return object.AddComponent<Rigidbody>();
  };
  Rigidbody& watched = actor("watched", {0, 0, 0});
  watched.SetIsKinematic(true);
  // The surfaces are 0.15 apart at the start. The walked path keeps z between -0.08 and 0, so the
  // gap never gets smaller than that.
  Rigidbody& crate = actor("crate", {0, 0, 1.15f});
  for (int i = 1; i <= 90; ++i) {
    const float phase = 0.37f * static_cast<float>(i);
    // A circle of radius 0.04 around (0, 0, -0.04), walked at 0.37 radians a step. The target
    // changes by about 0.015 units each time, so the body never rests.
    const Vector3 target{0.04f * std::sin(phase), 0, 0.04f * std::cos(phase) - 0.04f};
    alone.MovePosition(target);
    watched.MovePosition(target);
    loop.Step();
    otherLoop.Step();
    // Exact equality is intended, and the test ends at the first difference because later steps
    // build on this position.
    ASSERT_EQ(alone.Position(), watched.Position()) << "step " << i;
    EXPECT_FALSE(alone.IsSleeping()) << "step " << i;
    // One collider is the right answer at the capsule's centre: none would mean that queries lost
    // the body, two that it is listed twice.
    const std::vector<Collider*> met = Physics().OverlapSphere(alone.Position() + Vector3(0, 1, 0), 0.01f);
    ASSERT_EQ(met.size(), 1u) << "step " << i;
  }
  EXPECT_EQ(crate.Position(), Vector3(0, 0, 1.15f)) << "near, never touched";
  loop.Advance(1.0);
  EXPECT_TRUE(alone.IsSleeping()) << "at rest it falls asleep";
  other.Shutdown();
}

// A kinematic body walking in from afar, slowly or fast, pushes a crate, and the crate hears the collision
// the step they first meet.
TEST_F(PhysicsTest, AKinematicBodyWalkingInFromAfarMeetsACrateTheStepItReachesIt) {
  struct Case {
    float speed;  // units a step
  };
  // The speeds run from a twentieth of a unit to 1.5 units a step, below the limit of 2 that a
  // body can travel in one step. At 1.5 the pusher goes from -1.5 to 0 in the step that meets the
  // crate, so it never stands just touching it.
  for (const Case c : {Case{0.05f}, Case{0.1f}, Case{0.3f}, Case{1.5f}}) {
    Rigidbody& pusher = Actor("pusher", {-6, 0, 0});
    pusher.SetIsKinematic(true);
    Rigidbody& crate = Actor("crate", {0, 0, 0});
    auto& heard = crate.GetGameObject().AddComponent<ContactRecorder>();
    const int64_t start = world.GetTime().FrameCount();
    int64_t reached = -1;
    // The loop ends once the crate has been pushed half a unit. The slowest pusher needs about 130
    // steps for that, and the limit of 400 ends a run in which the crate is never moved.
    for (int i = 1; crate.Position().x < 0.5f && i < 400; ++i) {
      pusher.MovePosition({-6 + c.speed * static_cast<float>(i), 0, 0});
      loop.Step();
      // With radii of 0.5 the two touch when the pusher is 1 unit away, at x -1. At 0.3 units a
      // step it is at -1.2 after 16 steps and at -0.9 after 17, so step 17 is the one to be heard.
      if (reached < 0 && pusher.Position().x > -1.0f) reached = world.GetTime().FrameCount();
    }
    ASSERT_FALSE(heard.records.empty()) << c.speed;
    EXPECT_EQ(heard.records.front().kind, "collision") << c.speed;
    // The world's frame counter runs on through the cases, so both sides are given relative to the
    // start of this one.
    EXPECT_EQ(heard.records.front().frame - start, reached - start) << c.speed;
    EXPECT_GE(crate.Position().x, 0.5f) << c.speed;
    pusher.GetGameObject().Destroy();
    crate.GetGameObject().Destroy();
    loop.Step();
  }
}

TEST_F(PhysicsTest, BodiesFallAsleepAtRestAndWakeOnAPush) {
  Rigidbody& body = Actor("body", {0, 0, 0});
  loop.Step();
  EXPECT_FALSE(body.IsSleeping());
  loop.Advance(1.0);
  EXPECT_TRUE(body.IsSleeping());
  // The push wakes the body at once, before any step runs. Sleep works the other way: it takes
  // effect immediately and clears the velocity.
  body.AddForce({0, 0, 1}, ForceMode::VelocityChange);
  EXPECT_FALSE(body.IsSleeping());
  loop.Step();
  EXPECT_GT(body.Position().z, 0.0f);
  body.Sleep();
  EXPECT_TRUE(body.IsSleeping());
  EXPECT_EQ(body.Velocity(), Vector3(0.0f));
}

TEST_F(PhysicsTest, TransformsTeleportBodiesAndBodiesWriteBackTheirTransforms) {
  Rigidbody& body = Actor("body", {0, 0, 0});
  body.SetVelocity({0, 0, 6});
  loop.Step(10);
  EXPECT_NEAR(body.GetTransform().Position().z, 1.0f, 1e-4f);
  // The body has to take over the new position and still move in the same step: 5 plus 0.1 gives
  // 5.1. The height of 0.5 is kept as it was set.
  body.GetTransform().SetPosition({5, 0.5f, 5});
  loop.Step();
  EXPECT_NEAR(body.Position().x, 5.0f, 1e-5f);
  EXPECT_NEAR(body.Position().z, 5.1f, 1e-4f) << "teleported, keeping its velocity";
  EXPECT_EQ(body.Position().y, 0.5f);

  // Turning the transform turns the body's colliders.
  GameObject& plank = Object("plank", {20, 0, 0});
  plank.AddComponent<BoxCollider>().SetSize({4, 1, 0.2f});
  plank.AddComponent<Rigidbody>().SetIsKinematic(true);
  RaycastHit hit;
  loop.Step();
  EXPECT_FALSE(Physics().Raycast({18.5f, 0.5f, -5}, {0, 0, 1}, hit, 10.0f) &&
               hit.collider->GetGameObject().Name() != "plank")
      << "before the turn the plank lies across x";
  ASSERT_TRUE(Physics().Raycast({18.5f, 0.5f, -5}, {0, 0, 1}, hit, 10.0f));
  // The plank is 4 long and 0.2 thick. Lying along x it covers 18 to 22, so the ray at 18.5 hits
  // it; turned, it covers 19.9 to 20.1 and the ray passes.
  plank.GetTransform().SetEulerAngles({0, 90, 0});
  loop.Step();
  EXPECT_FALSE(Physics().Raycast({18.5f, 0.5f, -5}, {0, 0, 1}, hit, 10.0f))
      << "turned along z it is out of the way";
  EXPECT_TRUE(Physics().Raycast({20, 0.5f, -5}, {0, 0, 1}, hit, 10.0f));
}

// A body follows its world heading: its own turns, its parent's, and what its spin writes back, which a
// later move of the transform alone must not undo.
TEST_F(PhysicsTest, BodiesFollowTheHeadingTheirTransformsHaveInTheWorld) {
  GameObject& carrier = Object("carrier", {20, 0, 0});
  GameObject& plank = Object("plank", {20, 0, 0});
  // Carrier and plank share a position, so turning the carrier turns the plank on the spot. The
  // plank's local rotation never changes, so the body has to notice the turn through its parent.
  plank.GetTransform().SetParent(&carrier.GetTransform());
  plank.AddComponent<BoxCollider>().SetSize({4, 1, 0.2f});
  plank.AddComponent<Rigidbody>().SetIsKinematic(true);
  RaycastHit hit;
  loop.Step();
  ASSERT_TRUE(Physics().Raycast({18.5f, 0.5f, -5}, {0, 0, 1}, hit, 10.0f));
  carrier.GetTransform().SetEulerAngles({0, 90, 0});
  loop.Step();
  EXPECT_FALSE(Physics().Raycast({18.5f, 0.5f, -5}, {0, 0, 1}, hit, 10.0f))
      << "the carrier's turn turned the plank along z";
  EXPECT_TRUE(Physics().Raycast({20, 0.5f, -5}, {0, 0, 1}, hit, 10.0f));

  GameObject& wheel = Object("wheel", {-20, 0, 0});
  wheel.AddComponent<BoxCollider>().SetSize({4, 1, 0.2f});
  Rigidbody& spinner = wheel.AddComponent<Rigidbody>();
  // Rotation has to be released for the body to spin, and without drag the rate holds. One turn a
  // second is 6 degrees a step, which makes 90 after 15 steps and 96 after the one that follows
  // the move.
  spinner.SetFreezeRotation(false);
  spinner.SetAngularDrag(0.0f);
  spinner.SetAngularVelocity({0, glm::two_pi<float>(), 0});
  loop.Step(15);  // a quarter turn
  EXPECT_NEAR(wheel.GetTransform().Yaw(), 90.0f, 0.5f);
  wheel.GetTransform().SetPosition({-30, 0, 0});
  loop.Step();
  EXPECT_NEAR(wheel.GetTransform().Position().x, -30.0f, 1e-4f);
  EXPECT_NEAR(wheel.GetTransform().Yaw(), 96.0f, 0.5f) << "moved, it keeps its heading and its spin";
  EXPECT_TRUE(Physics().Raycast({-30, 0.5f, -5}, {0, 0, 1}, hit, 10.0f));
  // A plank that had lost its heading would reach from -32 to -28 and be hit here. At 96 degrees
  // it covers about 0.3 units to either side of -30.
  EXPECT_FALSE(Physics().Raycast({-31.5f, 0.5f, -5}, {0, 0, 1}, hit, 10.0f));
}

TEST_F(PhysicsTest, ChildCollidersMoveWithTheirBodyAndTurnStaticWhenTheBodyGoes) {
  GameObject& root = Object("root", {0, 0, 0});
  Rigidbody& body = root.AddComponent<Rigidbody>();
  // The arm has a collider but no body of its own, so it belongs to the body on its parent, and
  // ray hits on the arm report that body.
  GameObject& arm = world.CreateGameObject("arm", &root.GetTransform());
  arm.GetTransform().SetLocalPosition({2, 0.5f, 0});
  arm.AddComponent<SphereCollider>().SetRadius(0.5f);
  body.SetVelocity({0, 0, 6});
  loop.Step(10);
  RaycastHit hit;
  ASSERT_TRUE(Physics().Raycast({-5, 0.5f, 1}, {1, 0, 0}, hit));
  EXPECT_EQ(hit.rigidbody, &body);
  EXPECT_NEAR(hit.point.x, 1.5f, 1e-3f);
  EXPECT_NEAR(arm.GetTransform().Position().z, 1.0f, 1e-4f);

  // The cast follows without a step in between, so the collider has to turn static at once, and at
  // z 1, where the body had carried it.
  body.SetEnabled(false);
  ASSERT_TRUE(Physics().Raycast({-5, 0.5f, 1}, {1, 0, 0}, hit));
  EXPECT_EQ(hit.rigidbody, nullptr) << "without its body the collider is static where it stands";
  loop.Step(10);
  EXPECT_NEAR(arm.GetTransform().Position().z, 1.0f, 1e-4f);
  body.SetEnabled(true);
  loop.Step(10);
  EXPECT_NEAR(arm.GetTransform().Position().z, 2.0f, 1e-4f) << "back on its body, which kept its velocity";
}

TEST_F(PhysicsTest, APausedGameStepsByZero) {
  Rigidbody& body = Actor("body", {0, 0, 0});
  body.SetVelocity({0, 0, 6});
  world.GetTime().SetTimeScale(0.0f);
  // Both the velocity and this move are pending while time stands still. The steps run with a
  // length of zero, and the move has to be kept, not used up by one of them.
  body.MovePosition({1.5f, 0, 0});
  loop.Step(10);
  EXPECT_EQ(body.Position(), Vector3(0.0f));
  world.GetTime().SetTimeScale(1.0f);
  loop.Step();
  EXPECT_NEAR(body.Position().x, 1.5f, 1e-4f) << "the move waited for a step that moves";
}

TEST_F(PhysicsTest, TheCollisionMatrixDecidesWhichSolidsMeet) {
  constexpr int kGhost = 12, kWall = 13;
  Box("wall", {0, 1, 2}, {4, 2, 0.5f}, kWall);
  Rigidbody& ghost = Actor("ghost", {0, 0, 0}, 0.5f, kGhost);
  // The pair is given in one order and checked in the other, since the rule holds for both
  // directions.
  Physics().IgnoreLayerCollision(kGhost, kWall);
  EXPECT_FALSE(Physics().Matrix().Collides(kWall, kGhost)) << "both ways";
  ghost.SetVelocity({0, 0, 6});
  loop.Step(60);
  EXPECT_GT(ghost.Position().z, 5.0f) << "walked through";

  Rigidbody& walker = Actor("walker", {5, 0, 0}, 0.5f, kGhost);
  // The layer changes before any step has run. Layer 0 still meets the wall layer, so the walker
  // stops where its radius of 0.5 reaches the face at z 1.75, near 1.25.
  walker.GetGameObject().SetLayer(0);  // picked up at the next step
  walker.SetVelocity({0, 0, 6});
  Box("wall2", {5, 1, 2}, {4, 2, 0.5f}, kWall);
  loop.Step(60);
  EXPECT_LT(walker.Position().z, 1.3f) << "stopped";
}

TEST_F(PhysicsTest, ACollisionReportsTheWallNormalToBothSides) {
  // The ball meets the wall one unit off its centre. The normal still has to be that of the face,
  // with no x part, and not the direction between the two centres.
  BoxCollider& wall = Box("wall", {0, 1, 3}, {6, 2, 1});
  auto& wallRecorder = wall.GetGameObject().AddComponent<ContactRecorder>();
  Rigidbody& ball = Actor("ball", {1, 0, 0});
  auto& ballRecorder = ball.GetGameObject().AddComponent<ContactRecorder>();
  ball.SetVelocity({0, 0, 5});
  loop.Step(60);
  // The ball arrives after about 24 steps and has the rest of the 60 to press against the wall,
  // yet each side records one collision.
  ASSERT_EQ(ballRecorder.Kinds(), (std::vector<std::string>{"collision wall"}));
  EXPECT_NEAR(ballRecorder.records[0].normal.z, -1.0f, 1e-4f) << "out of the wall, towards the ball";
  EXPECT_NEAR(ballRecorder.records[0].normal.x, 0.0f, 1e-4f);
  ASSERT_EQ(wallRecorder.Kinds(), (std::vector<std::string>{"collision ball"}));
  EXPECT_NEAR(wallRecorder.records[0].normal.z, 1.0f, 1e-4f);
  EXPECT_EQ(wallRecorder.records[0].otherBody, &ball);
  EXPECT_LT(ball.Position().z, 2.0f);

  // Sliding along a side wall at an angle reports that wall's normal along x.
  BoxCollider& side = Box("side", {-3, 1, -5}, {1, 2, 20});
  (void)side;
  // The side wall's face is at x -2.5, so the ball touches it with its centre at -2, after about
  // 15 steps. It slides on along z within the wall's length, and the hit is added behind the one
  // from the first wall.
  ball.GetTransform().SetPosition({-1, 0, -10});
  ball.SetVelocity({-4, 0, 1});
  loop.Step(60);
  ASSERT_EQ(ballRecorder.records.size(), 2u);
  EXPECT_EQ(ballRecorder.records[1].other, "side");
  EXPECT_NEAR(ballRecorder.records[1].normal.x, 1.0f, 1e-4f);
}

}  // namespace
}  // namespace TW::RH::Engine::Physics::Tests
