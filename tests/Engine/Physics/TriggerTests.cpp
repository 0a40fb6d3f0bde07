/*
 * Checks when trigger overlaps are reported, to whom and in what order. A test places objects,
 * runs the loop and compares the callbacks noted by the recorders on each side. Enabling, moving
 * or destroying something only shows in the records after the next step, because enters and exits
 * are delivered in that step's contact phase. The expected lists are cumulative, so each one also
 * proves that nothing extra was reported in between.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "Engine/Log.h"
#include "PhysicsFixture.h"

namespace TW::RH::Engine::Physics::Tests {
namespace {

using Kinds = std::vector<std::string>;

// A trigger zone at the origin and a tagged walker with a body, each with a recorder. The zone
// spans x -1 to 1 and the walker's radius is 0.5, so they overlap while the walker's x is between
// -1.5 and 1.5. The walker starts at -5, and setup runs one step, so tests begin with a settled
// world and no contact.
class TriggerTest : public PhysicsTest {
 protected:
  void SetUp() override {
    world.Tags().Add("Enemy");
    zone = &Box("zone", {0, 1, 0}, {2, 2, 2}, 0, true).GetGameObject().AddComponent<ContactRecorder>();
    walker = &Actor("walker", {-5, 0, 0});
    walker->GetGameObject().SetTag("Enemy");
    walkerLog = &walker->GetGameObject().AddComponent<ContactRecorder>();
    loop.Step();
  }
  // Sets the position directly, without sweeping through the space between, then runs one step, so
  // the resulting enter or exit has been delivered by the time it returns.
  void Place(float x) {
    walker->GetTransform().SetPosition({x, 0, 0});
    loop.Step();
  }

  ContactRecorder* zone = nullptr;
  Rigidbody* walker = nullptr;
  ContactRecorder* walkerLog = nullptr;
};

TEST_F(TriggerTest, EnterAndExitFollowOverlapEnablingAndActivation) {
  EXPECT_TRUE(zone->records.empty());
  Place(0);
  ASSERT_EQ(zone->Kinds(), (Kinds{"enter walker"}));
  EXPECT_EQ(walkerLog->Kinds(), (Kinds{"enter zone"})) << "both sides hear it";
  EXPECT_EQ(zone->records[0].frame, world.GetTime().FrameCount()) << "in the frame of the step that found it";
  EXPECT_EQ(zone->records[0].otherTag, "Enemy");
  EXPECT_EQ(zone->records[0].otherBody, walker);
  loop.Step(3);
  EXPECT_EQ(zone->records.size(), 1u) << "staying inside says nothing";

  auto* capsule = walker->GetComponent<CapsuleCollider>();
  capsule->SetEnabled(false);
  EXPECT_EQ(zone->records.size(), 1u) << "exits wait for the contact phase";
  loop.Step();
  EXPECT_EQ(zone->Kinds(), (Kinds{"enter walker", "exit walker"})) << "a disabled collider ends its overlaps";
  capsule->SetEnabled(true);
  loop.Step();
  EXPECT_EQ(zone->Kinds().back(), "enter walker");

  zone->GetGameObject().SetActive(false);
  loop.Step();
  // The walker's side is checked here because the zone's recorder sits on the inactive object. The
  // zone therefore stays at three records (enter, exit, enter) and never hears this exit.
  EXPECT_EQ(walkerLog->Kinds().back(), "exit zone") << "an inactive zone ends it too";
  EXPECT_EQ(zone->records.size(), 3u) << "the inactive side hears nothing";
  zone->GetGameObject().SetActive(true);
  loop.Step();
  EXPECT_EQ(zone->Kinds().back(), "enter walker");

  Place(5);
  EXPECT_EQ(zone->Kinds().back(), "exit walker");
  Place(0);
  EXPECT_EQ(zone->Kinds().back(), "enter walker") << "walking out and in again enters again";

  walker->GetGameObject().Destroy();
  loop.Step();
  ASSERT_EQ(zone->Kinds().back(), "exit walker");
  // The flag and the tag were copied into the record during the callback, so these checks do not
  // touch the destroyed collider.
  EXPECT_TRUE(zone->records.back().otherDestroyed);
  EXPECT_EQ(zone->records.back().otherTag, "Enemy") << "a destroyed collider stays readable in its exit";
  // Only the zone's box is left.
  EXPECT_EQ(Physics().ColliderCount(), 1u);
}

TEST_F(TriggerTest, CallbacksRunAfterTheStepAndBeforeUpdate) {
  std::vector<std::string> trace;
  struct Phases : Component, IContactReceiver {
    std::vector<std::string>* trace = nullptr;
    void FixedUpdate() override { trace->push_back("fixed"); }
    void Update() override { trace->push_back("update"); }
    void OnTriggerEnter(Collider&) override { trace->push_back("enter"); }
  };
  walker->GetGameObject().AddComponent<Phases>().trace = &trace;
  // The first step lets the new component run once; clearing the trace then leaves just the step
  // in which the walker enters.
  loop.Step();
  trace.clear();
  walker->GetTransform().SetPosition({0, 0, 0});
  loop.Step();
  EXPECT_EQ(trace, (std::vector<std::string>{"fixed", "enter", "update"}));
}

TEST_F(TriggerTest, WorkDoneInACallbackWaitsForTheNextStep) {
  struct Disabler : Component, IContactReceiver {
    void OnTriggerEnter(Collider& other) override { other.SetEnabled(false); }
  };
  // It sits on the zone and disables the walker's capsule while the enter is being delivered. The
  // walker must still hear its own enter in that step, and the exit follows in the next one.
  zone->GetGameObject().AddComponent<Disabler>();
  Place(0);
  EXPECT_EQ(walkerLog->Kinds(), (Kinds{"enter zone"})) << "the enter is delivered whole";
  loop.Step();
  EXPECT_EQ(walkerLog->Kinds(), (Kinds{"enter zone", "exit zone"}));
}

TEST_F(TriggerTest, ATriggerMeetsOnlyWhatItsHeightCrosses) {
  // It shares the walker's x and z throughout, so height alone decides. Its bottom is at 3.5 here,
  // then at 1.9, just under the capsule's top at 2, and finally at 2.1, clear of it again.
  BoxCollider& high = Box("high", {-5, 4, 0}, {1, 1, 1}, 0, true);  // above the walker's capsule (0..2)
  auto& highLog = high.GetGameObject().AddComponent<ContactRecorder>();
  loop.Step();
  EXPECT_TRUE(highLog.records.empty());
  high.GetTransform().SetPosition({-5, 2.4f, 0});  // its bottom at 1.9
  loop.Step();
  EXPECT_EQ(highLog.Kinds(), (Kinds{"enter walker"}));
  high.GetTransform().SetPosition({-5, 2.6f, 0});
  loop.Step();
  EXPECT_EQ(highLog.Kinds(), (Kinds{"enter walker", "exit walker"}));
}

TEST_F(PhysicsTest, AnArcingSensorEntersACharacterOnlyNearTheGround) {
  // A projectile sensor arcs 3 high from x -6 to x 6 over 60 steps; one character stands under its apex,
  // another where the shot comes down. The shot is over the second one from x 1.75 on, but too high
  // (2.85 there) to meet its capsule (0..2, plus the shot's radius) until x 3.2, just before it passes.
  auto& apex = Actor("apex", {0, 0, 0}).GetGameObject().AddComponent<ContactRecorder>();
  auto& landing = Actor("landing", {2.5f, 0, 0}).GetGameObject().AddComponent<ContactRecorder>();
  SphereCollider& shot = Sphere("shot", {-6, 0.1f, 0}, 0.25f, 0, true);
  auto& shotLog = shot.GetGameObject().AddComponent<ContactRecorder>();
  int step = 0;
  // The work runs before the physics step, so each step tests the position just set. The shot
  // advances 0.2 in x each time.
  shot.GetGameObject().AddComponent<FixedWork>([&] {
    const float t = static_cast<float>(++step) / 60.0f;
    shot.GetTransform().SetPosition({-6 + 12 * t, 0.1f + 12 * t * (1 - t), 0});
  });
  loop.Step(60);
  EXPECT_TRUE(apex.records.empty()) << "it flew over the first character";
  // Step 45 puts the shot at x 3 and height 2.35, above the limit of 2 + 0.25. Step 46 puts it at
  // x 3.2 and height about 2.247, which enters. Step 47 is at x 3.4, past the reach of 2.5 + 0.5 +
  // 0.25 = 3.25, so the overlap lasts a single step. This holds only if the capsule's top counts
  // as flat out to its radius; with a rounded top the shot would pass without touching.
  ASSERT_EQ(landing.Kinds(), (Kinds{"enter shot", "exit shot"}));
  ASSERT_EQ(shotLog.Kinds(), (Kinds{"enter landing", "exit landing"}));
  EXPECT_LE(shotLog.records[0].y, 2.25f) << "it entered once it came down to the capsule's top";
  EXPECT_GT(shotLog.records[0].y, 2.2f) << "at the first step below it";
}

TEST_F(PhysicsTest, TriggersMeetStaticCollidersAndEachOtherOnce) {
  auto& wall = Box("wall", {0, 1, 3}, {4, 2, 0.5f}).GetGameObject().AddComponent<ContactRecorder>();
  SphereCollider& shot = Sphere("shot", {0, 1, 0}, 0.25f, 0, true);
  auto& shotLog = shot.GetGameObject().AddComponent<ContactRecorder>();
  auto& probe = Sphere("probe", {0, 1, 0}, 1.0f, 0, true).GetGameObject().AddComponent<ContactRecorder>();
  loop.Step();
  EXPECT_EQ(shotLog.Kinds(), (Kinds{"enter probe"}));
  EXPECT_EQ(probe.Kinds(), (Kinds{"enter shot"})) << "two triggers: one pair, heard on both sides";
  // Now 2.8 from the probe's centre, beyond their joint radius of 1.25, and inside the wall, which
  // spans z 2.75 to 3.25. One step therefore yields both an exit and an enter.
  shot.GetTransform().SetPosition({0, 1, 2.8f});
  loop.Step();
  EXPECT_EQ(shotLog.Kinds(), (Kinds{"enter probe", "exit probe", "enter wall"})) << "exits come first";
  EXPECT_EQ(wall.Kinds(), (Kinds{"enter shot"})) << "a moved sensor without a body meets a static wall";
}

TEST_F(PhysicsTest, TheMatrixFiltersTriggersAndAChangeEndsTheirOverlaps) {
  constexpr int kHero = 8, kPlayerTrigger = 21, kEnemy = 9;
  auto& post =
      Box("post", {0, 1, 0}, {2, 2, 2}, kPlayerTrigger, true).GetGameObject().AddComponent<ContactRecorder>();
  Actor("hero", {0, 0, 0}, 0.5f, kHero);
  Actor("enemy", {0.5f, 0, 0}, 0.5f, kEnemy);
  Physics().IgnoreLayerCollision(kPlayerTrigger, kEnemy);
  loop.Step();
  EXPECT_EQ(post.Kinds(), (Kinds{"enter hero"}));
  // Nothing moves here; the changed matrix alone has to end an overlap already under way.
  Physics().IgnoreLayerCollision(kPlayerTrigger, kHero);
  loop.Step();
  EXPECT_EQ(post.Kinds(), (Kinds{"enter hero", "exit hero"}));
  // Moving the post to another layer at run time, as triggers do when they start.
  Physics().IgnoreLayerCollision(kPlayerTrigger, kHero, false);
  // The ignore rule names the trigger layer and not layer 0, so the enemy, which has stood inside
  // the post all along, is now met as well.
  post.GetGameObject().SetLayer(0);
  loop.Step();
  EXPECT_EQ(post.Kinds(), (Kinds{"enter hero", "exit hero", "enter hero", "enter enemy"}));
}

TEST_F(PhysicsTest, TheBodysObjectHearsItsChildColliders) {
  // The root has a body and a recorder but no collider of its own; the only shape is the child's
  // sensor. It hears the contact because the sensor belongs to its body.
  GameObject& root = Object("enemy", {0, 0, 0});
  auto& rootLog = root.AddComponent<ContactRecorder>();
  Rigidbody& body = root.AddComponent<Rigidbody>();
  GameObject& detector = world.CreateGameObject("detector", &root.GetTransform());
  auto& sensor = detector.AddComponent<SphereCollider>();
  sensor.SetIsTrigger(true);
  sensor.SetRadius(1.5f);
  auto& detectorLog = detector.AddComponent<ContactRecorder>();
  auto& hero = Box("hero", {1, 1, 0}, {1, 2, 1}).GetGameObject().AddComponent<ContactRecorder>();
  loop.Step();
  EXPECT_EQ(detectorLog.Kinds(), (Kinds{"enter hero"}));
  EXPECT_EQ(rootLog.Kinds(), (Kinds{"enter hero"}));
  // The hero is told of the collider's own object, not of the root, and only once; the body is
  // reached through the collider.
  ASSERT_EQ(hero.Kinds(), (Kinds{"enter detector"}));
  EXPECT_EQ(hero.records[0].otherBody, &body);
}

TEST_F(TriggerTest, AFailingCallbackIsLoggedAndTheOthersStillRun) {
  Log log;
  std::vector<std::string> messages;
  auto connection =
      log.MessageLogged.Connect([&](const LogMessage& message) { messages.push_back(message.text); });
  world.SetLog(&log);
  // Thrower shares the zone's object with a recorder, so the test covers both a neighbour on the
  // same object and the walker on the other side. The single throw must give exactly one message,
  // carrying the exception's text.
  struct Thrower : Component, IContactReceiver {
    void OnTriggerEnter(Collider&) override { throw std::runtime_error("boom"); }
  };
  zone->GetGameObject().AddComponent<Thrower>();
  Place(0);
  EXPECT_EQ(messages, (std::vector<std::string>{"boom"}));
  EXPECT_EQ(zone->Kinds(), (Kinds{"enter walker"}));
  EXPECT_EQ(walkerLog->Kinds(), (Kinds{"enter zone"}));
}

}  // namespace
}  // namespace TW::RH::Engine::Physics::Tests
