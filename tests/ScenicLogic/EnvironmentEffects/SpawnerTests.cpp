// The battle's effect spawner on a stage: what each operation places, lists and starts, when delayed
// spawns ask the pools, and what a stage load hands back.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Engine/Particles/ParticleSystem.h"
#include "ScenicLogic/Battle/Characters/CharacterFxController.h"
#include "ScenicLogic/Battle/EnvironmentEffect/AimingEEController.h"
#include "ScenicLogic/Battle/EnvironmentEffect/CollisionEEController.h"
#include "ScenicLogic/Battle/EnvironmentEffect/EnemyShootingEEController.h"
#include "ScenicLogic/Battle/EnvironmentEffect/EnvironmentEffectController.h"
#include "ScenicLogic/Battle/EnvironmentEffect/PetShootingEEController.h"
#include "ScenicLogic/Battle/EnvironmentEffect/SpawnEEController.h"
#include "SpawnerBed.h"

namespace TW::RH::Tests::EnvironmentEffects {
namespace {

const Quaternion kNoTurn(1.0f, 0.0f, 0.0f, 0.0f);

// An effect that strikes once started (its colliders go on when it is played).
nlohmann::ordered_json Strike() {
  // Holds a trigger sphere and no particle system, so the state of its colliders is what tells a
  // started strike from one that was only placed.
  return {
      {"name", "Strike"},
      {"components",
       {{{"type", "TW.RH.ScenicLogic.LevelBuilder.BattleAssetItem"}},
        {{"type", "TW.RH.Engine.Physics.SphereCollider"}, {"fields", {{"radius", 1.0}, {"isTrigger", true}}}},
        {{"type", EE::SpawnEEController::kFullTypeName}}}}};
}

// The base constructor has already built the pools and the spawner, so this one only adds a
// template and a parent object. The template's key must match the name that tests pass to the
// spawner.
struct Bed : SpawnerBed {
  Bed() {
    bed.factory->templates["Strike"] = Strike();
    parent = &world().CreateGameObject("Emitter");
    parent->GetTransform().SetPosition({4, 1, 4});
  }
  // Not owned here: the object belongs to the bed's world and is valid only as long as the bed.
  Engine::GameObject* parent = nullptr;
};

// Each row runs one spawn call on its own stage, then compares both list sizes and one visible
// sign of starting. Being listed and being started are separate results: a strike is listed but
// not started, while a shooting effect is started but not listed.
TEST(EffectSpawner, EachOperationListsAndStartsWhatTheTableSays) {
  struct OperationCase {
    const char* name;
    std::function<void(Bed&)> spawn;
    size_t listedEffects;
    size_t listedParticles;
    // What shows that the spawner started it, checked 0.1 s after the spawn, and whether it should.
    std::function<bool(Bed&)> started;
    // Defaults to true, so a row names it only when the spawner must leave the effect unstarted.
    bool expectStarted = true;
  };
  const OperationCase cases[] = {
      {"ground hazard: a timed effect, started",
       [](Bed& b) {
         b.spawner->SpawnEnvironmentEffect("PoisonPuddle", b.bed.applier, {1, 0, 1}, "Player", 2.0f);
       },
       1, 0, [](Bed& b) { return b.Live<EE::LastingEEController>().front()->Particles()->IsPlaying(); }},
      {"ground hazard: a strike is placed and listed but never started",
       [](Bed& b) {
         // The same overload as the row above with the same arguments apart from the name, so the
         // different outcome comes from the kind of effect.
         b.spawner->SpawnEnvironmentEffect("Strike", b.bed.applier, {1, 0, 1}, "Player", 2.0f);
       },
       1, 0, [](Bed& b) { return b.Live<EE::SpawnEEController>().front()->CollidersOn(); }, false},
      {"under a parent: attached and started after its delay",
       [](Bed& b) {
         // This overload returns a task. Forget lets it run unawaited, and the frames advanced by
         // the loop below carry it on.
         Engine::Tasks::Forget(b.spawner->SpawnEnvironmentEffect(
             "PoisonPuddle", b.bed.applier, {4, 0, 4}, &b.parent->GetTransform(), "Player", 0.0f, 2.0f));
       },
       1, 0,
       [](Bed& b) {
         auto* puddle = b.Live<EE::LastingEEController>().front();
         // Both halves matter: an effect that plays but was placed loose in the world would not
         // follow its emitter.
         return puddle->GetTransform().Parent() == &b.parent->GetTransform() &&
                puddle->Particles()->IsPlaying();
       }},
      {"contact attack under a parent",
       [](Bed& b) {
         Engine::Tasks::Forget(b.spawner->SpawnCollisionEffectAsync("PetBeam", b.bed.applier, {4, 1, 4},
                                                                    &b.parent->GetTransform()));
       },
       1, 0, [](Bed& b) { return b.Live<EE::CollisionEEController>().size() == 1; }},
      {"toward a point: an aiming effect shows its aim",
       [](Bed& b) {
         // Start and target are the same point and the delay is zero, so no travel or wait
         // postpones the aim beyond the 0.1 s check.
         b.spawner->SpawnEnvironmentEffect("MeteorAim", b.bed.applier, nullptr, {2, 0, 2}, {2, 0, 2}, 0.0f,
                                           0.0f, nullptr, "Player");
       },
       1, 0,
       [](Bed& b) {
         return b.Live<EE::AimingEEController>()
             .front()
             ->GetTransform()
             .Find("Aim")
             ->GetGameObject()
             .ActiveSelf();
       }},
      {"shooting effect: started, not listed",
       [](Bed& b) {
         b.spawner->SpawnShootingEnvironmentEffect("TurretBurst", b.bed.applier, nullptr, {0, 0, 3});
       },
       0, 0, [](Bed& b) { return b.Live<EE::EnemyShootingEEController>().size() == 1; }},
      {"pet: started, listed",
       [](Bed& b) {
         b.spawner->SpawnPet("Clone_01", b.bed.applier, nullptr, {0, 0, 0}, 3.0f, 0.0f, nullptr);
       },
       // Playing, it has looked for an enemy and found none.
       1, 0, [](Bed& b) { return !b.Live<EE::PetShootingEEController>().front()->IsPlaying(); }},
      {"pooled particle: listed and playing",
       [](Bed& b) {
         b.spawner->SpawnParticle("Spark", {0, 0, 0}, kNoTurn, 0.0f);
       },
       0, 1, [](Bed& b) { return b.Live<Engine::Particles::ParticleSystem>().front()->IsPlaying(); }},
      {"unpooled particle: playing, not listed",
       [](Bed& b) {
         // The final false is what separates this call from the pooled row above: the particle
         // still plays, but the spawner's particle count stays at 0.
         Engine::Tasks::Forget(b.spawner->SpawnParticleAsync("Spark", {0, 0, 0}, kNoTurn, 0.0f, false));
       },
       0, 0, [](Bed& b) { return b.Live<Engine::Particles::ParticleSystem>().front()->IsPlaying(); }},
      {"particle for a time: listed and playing",
       [](Bed& b) {
         b.spawner->SpawnParticleDuration("Spark", &b.parent->GetTransform(), {4, 1, 4}, kNoTurn, 1.0f);
       },
       0, 1, [](Bed& b) { return b.Live<Engine::Particles::ParticleSystem>().front()->IsPlaying(); }},
  };
  for (const OperationCase& row : cases) {
    SCOPED_TRACE(row.name);
    // A fresh stage for each row, so the counts start from zero and front() cannot pick up an
    // object left by an earlier row.
    Bed b;
    row.spawn(b);
    // Short against the 5 s Spark and the 1 s timed particle, so neither has ended when its
    // playing state is read.
    b.Advance(0.1);
    EXPECT_EQ(b.spawner->ActiveEffectCount(), row.listedEffects);
    EXPECT_EQ(b.spawner->ActiveParticleCount(), row.listedParticles);
    EXPECT_EQ(row.started(b), row.expectStarted);
    EXPECT_TRUE(b.bed.failures.empty()) << b.bed.failures.front();
  }
}

// Goes through the spawner's operations with an empty name. Nothing may reach the pools, and the
// log must stay empty too, so an empty name counts as "no effect" and not as an error.
TEST(EffectSpawner, AnEmptyNameSpawnsNothingAndLogsNothing) {
  Bed b;
  b.spawner->SpawnEnvironmentEffect("", b.bed.applier, {0, 0, 0}, "Player", 1.0f);
  b.spawner->SpawnShootingEnvironmentEffect("", b.bed.applier, nullptr, {0, 0, 0});
  b.spawner->SpawnPet("", b.bed.applier, nullptr, {0, 0, 0}, 1.0f, 0.0f, nullptr);
  b.spawner->SpawnParticle("", {0, 0, 0}, kNoTurn, 0.0f);
  b.spawner->SpawnParticleDuration("", nullptr, {0, 0, 0}, kNoTurn, 1.0f);
  b.spawner->SpawnEnvironmentEffect("", b.bed.applier, nullptr, {0, 0, 0}, {0, 0, 0}, 1.0f, 0.0f, nullptr,
                                    "Player");
  b.Advance(0.5);
  // The map itself must be empty, which is stricter than zero counts: reading it with []
  // beforehand would add an entry and fail this check.
  EXPECT_TRUE(b.bed.factory->made.empty());
  EXPECT_TRUE(b.bed.logged.empty());
}

TEST(EffectSpawner, AParticleStartDelayOfZeroOrLessRequestsAtOnce) {
  struct DelayCase {
    float startDelay;
    bool requestedAt040;
    bool requestedAt055;
  };
  // Zero and negative delays behave alike. With 0.5 the request is still outstanding at 0.40 s and
  // made by 0.55 s, so the two samples bracket the moment it falls due.
  const DelayCase cases[] = {{0.0f, true, true}, {-1.0f, true, true}, {0.5f, false, true}};
  for (const DelayCase& row : cases) {
    SCOPED_TRACE(row.startDelay);
    Bed b;
    const double start = b.Now();
    b.spawner->SpawnParticle("Spark", {0, 0, 0}, kNoTurn, row.startDelay);
    // No frame has run since the spawn call, so a count of 1 here proves the request was made
    // inside the call and not on the next step.
    EXPECT_EQ(b.bed.factory->made["Spark"], row.startDelay <= 0.0f ? 1 : 0)
        << "a request at once is made now";
    b.AdvanceTo(start + 0.4);
    EXPECT_EQ(b.bed.factory->made["Spark"] == 1, row.requestedAt040);
    b.AdvanceTo(start + 0.55);
    EXPECT_EQ(b.bed.factory->made["Spark"] == 1, row.requestedAt055);
  }
}

TEST(EffectSpawner, AnItemWithoutTheExpectedPartIsLoggedOnceAndGoesBackToItsPool) {
  struct MissingCase {
    const char* name;
    std::function<void(Bed&)> spawn;
    const char* line;
  };
  // The same asset serves both rows, since it has neither part. The component named in the log
  // line depends on which operation asked for it.
  const MissingCase cases[] = {
      {"a particle",
       [](Bed& b) {
         b.spawner->SpawnParticle("effect_hit", {0, 0, 0}, kNoTurn, 0.0f);
       },
       "effect_hit does not contain TW.RH.ScenicLogic.Battle.Characters.FxController component."},
      {"an effect",
       [](Bed& b) {
         b.spawner->SpawnEnvironmentEffect("effect_hit", b.bed.applier, {0, 0, 0}, "Player", 1.0f);
       },
       "effect_hit does not contain TW.RH.ScenicLogic.Battle.EnvironmentEffect.EEController component."},
  };
  for (const MissingCase& row : cases) {
    SCOPED_TRACE(row.name);
    Bed b;
    row.spawn(b);
    b.Advance(0.2);
    EXPECT_EQ(b.Logged(row.line), 1);
    // The object was really made, so idle counts equal to made counts show that the rejected item
    // was returned and not left active.
    EXPECT_TRUE(b.PoolsWhole());
    // Both counts are unsigned, so a sum of zero means each list is empty.
    EXPECT_EQ(b.spawner->ActiveEffectCount() + b.spawner->ActiveParticleCount(), 0u);
  }
}

TEST(EffectSpawner, APetStandsAtItsHeightAndADestroyBeforeItsDelaySpawnsNothing) {
  Bed b;
  // The requested height of 7 is ignored: x and z are kept, while y becomes PetHeight. The 0.5 s
  // delay has passed by the look at 0.6 s.
  b.spawner->SpawnPet("Clone_01", b.bed.applier, nullptr, {3, 7, -2}, 5.0f, 0.5f, nullptr);
  b.Advance(0.6);
  const auto pets = b.Live<EE::PetShootingEEController>();
  ASSERT_EQ(pets.size(), 1u);
  const Vector3 placed = pets.front()->GetTransform().Position();
  EXPECT_FLOAT_EQ(placed.x, 3.0f);
  EXPECT_FLOAT_EQ(placed.y, EE::EnvironmentEffectMetaController::PetHeight);
  EXPECT_FLOAT_EQ(placed.z, -2.0f);

  Bed cleared;
  cleared.spawner->SpawnPet("Clone_01", cleared.bed.applier, nullptr, {3, 7, -2}, 5.0f, 0.5f, nullptr);
  cleared.Advance(0.3);
  // Comes at 0.3 s, before the 0.5 s delay is over. The second that follows runs well past the due
  // time, so a request that survived the cancel would show up as a made object.
  cleared.spawner->Destroy();
  cleared.Advance(1.0);
  EXPECT_EQ(cleared.bed.factory->made["Clone_01"], 0);
}

TEST(EffectSpawner, AnEffectTowardAPointTravelsThenWaitsItsDelayBeforeItStarts) {
  struct TravelCase {
    const char* name;
    Vector3 from, to;
    float speed, delay;
    Vector3 placedAt;
    // Seconds after the spawn at which the effect is half-way, and at which it starts.
    double halfWay, starts;
  };
  // The start time is distance / speed + delay, so the last row gives 4 / 2 + 0.5 = 2.5 s, with
  // the midpoint (2, 0, 0) reached at 1.0 s. Equal points or a negative speed mean no travel,
  // leaving the delay alone. A halfWay of 0 marks those rows and skips the midpoint check.
  const TravelCase cases[] = {
      {"one point: no movement, started after the delay",
       {2, 0, 2},
       {2, 0, 2},
       3.0f,
       1.2f,
       {2, 0, 2},
       0.0,
       1.2},
      {"negative speed: placed at the target", {0, 0, 0}, {4, 0, 0}, -1.0f, 0.5f, {4, 0, 0}, 0.0, 0.5},
      {"4 units at 2 per second: 2 s of travel, then the delay",
       {0, 0, 0},
       {4, 0, 0},
       2.0f,
       0.5f,
       {0, 0, 0},
       1.0,
       2.5},
  };
  for (const TravelCase& row : cases) {
    SCOPED_TRACE(row.name);
    Bed b;
    const double start = b.Now();
    b.spawner->SpawnEnvironmentEffect("MeteorAim", b.bed.applier, nullptr, row.from, row.to, row.speed,
                                      row.delay, nullptr, "Player");
    // One frame lets the effect appear before front() reads it. A travelling effect may already
    // have moved a little; at 2 units per second the 0.05 tolerance below covers 25 ms of
    // movement.
    b.Step();
    auto* aim = b.Live<EE::AimingEEController>().front();
    // Reads the particle system under the effect, so it stays false through both travel and delay
    // even though the object is already active.
    auto shown = [&] {
      return aim->GetGameObject().GetComponentInChildren<Engine::Particles::ParticleSystem>()->IsPlaying();
    };
    // Placed where the table says (before any movement).
    EXPECT_NEAR(glm::distance(aim->GetTransform().Position(), row.placedAt), 0.0f, 0.05f);
    if (row.halfWay > 0.0) {
      b.AdvanceTo(start + row.halfWay);
      EXPECT_NEAR(glm::distance(aim->GetTransform().Position(), (row.from + row.to) * 0.5f), 0.0f, 0.05f);
      // Checked in mid-travel, when the spawner must still hold the movement in order to be able
      // to stop it.
      EXPECT_TRUE(b.spawner->HoldsMovement());
    }
    // Samples 0.05 s either side of the due time, which catches a start that comes early, for
    // example on arrival without waiting for the delay, as well as a late one.
    b.AdvanceTo(start + row.starts - 0.05);
    EXPECT_FALSE(shown());
    b.AdvanceTo(start + row.starts + 0.05);
    EXPECT_TRUE(shown());
    EXPECT_NEAR(glm::distance(aim->GetTransform().Position(), row.to), 0.0f, 0.01f);
  }
}

// A stage load hands back what this stage still uses, once, and nothing a later use holds.
TEST(EffectSpawner, DestroyReturnsWhatIsStillInUseAndNeverAnotherUsesObject) {
  Bed b;
  // Ten seconds keeps the puddle in use when Destroy comes, so it is Destroy that returns it and
  // not its own end.
  b.spawner->SpawnEnvironmentEffect("PoisonPuddle", b.bed.applier, {1, 0, 1}, "Player", 10.0f);
  b.spawner->SpawnParticle("Spark", {0, 0, 0}, kNoTurn, 0.0f);
  b.spawner->SpawnParticleDuration("Spark", nullptr, {0, 0, 0}, kNoTurn, 10.0f);
  // 6 units at 2 per second take 3 s, so at 1.5 s this effect is still travelling and Destroy has
  // a movement to drop as well as an object to return.
  b.spawner->SpawnEnvironmentEffect("MeteorAim", b.bed.applier, nullptr, {0, 0, 0}, {6, 0, 0}, 2.0f, 0.0f,
                                    nullptr, "Player");
  // A strike that ends by itself; its object is then taken again by a path that does not list it.
  b.spawner->SpawnEnvironmentEffect("TurretBurst", b.bed.applier, nullptr, {0, 0, 5}, {0, 0, 5}, 0.0f, 0.0f,
                                    nullptr, "Player");
  b.Advance(1.5);
  ASSERT_EQ(b.Idle()["TurretBurst"], 1) << "the burst ended and went back";
  // Takes the returned object again without listing it. If the spawner still remembered it from
  // its first use, Destroy would pull it out of this new one.
  b.spawner->SpawnShootingEnvironmentEffect("TurretBurst", b.bed.applier, nullptr, {0, 0, 5});
  b.Step();
  ASSERT_EQ(b.bed.factory->made["TurretBurst"], 1) << "the same object again";
  // The puddle and the travelling aim. The burst has left the list after its first use and its
  // second use adds no entry.
  EXPECT_EQ(b.spawner->ActiveEffectCount(), 2u);
  EXPECT_EQ(b.spawner->ActiveParticleCount(), 2u);

  b.spawner->Destroy();
  EXPECT_EQ(b.spawner->ActiveEffectCount(), 0u);
  EXPECT_EQ(b.spawner->ActiveParticleCount(), 0u);
  EXPECT_FALSE(b.spawner->HoldsMovement());
  // Read before any frame runs, so the counts show what Destroy itself handed back and not effects
  // that ended later.
  auto idle = b.Idle();
  EXPECT_EQ(idle["PoisonPuddle"], 1);
  EXPECT_EQ(idle["Spark"], 2);
  EXPECT_EQ(idle["MeteorAim"], 1);
  EXPECT_EQ(idle["TurretBurst"], 0) << "the burst in its new use keeps firing";
  // With the lists already empty, a second call must return nothing again. A double release would
  // appear in the log line counted at the end.
  b.spawner->Destroy();
  // The first burst was over within 1.5 s, so 2 s leaves the second one time to end and go back by
  // itself before the pools are compared.
  b.Advance(2.0);
  EXPECT_TRUE(b.PoolsWhole());
  EXPECT_EQ(b.Logged("has already been released"), 0);
}

}  // namespace
}  // namespace TW::RH::Tests::EnvironmentEffects
