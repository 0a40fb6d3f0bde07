// Ground hazards, strikes, contact beams and aimed attacks on a stage with real sensors: when their
// colliders are on, whom they hit and when, and when their objects go back to their pools.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Engine/Physics/Collider.h"
#include "ScenicLogic/Battle/EnvironmentEffect/AimingEEController.h"
#include "ScenicLogic/Battle/EnvironmentEffect/CollisionEEController.h"
#include "ScenicLogic/Battle/EnvironmentEffect/EnvironmentEffectController.h"
#include "ScenicLogic/Battle/EnvironmentEffect/IEnvironmentEffectMetaController.h"
#include "ScenicLogic/Battle/EnvironmentEffect/SpawnEEController.h"
#include "ScenicLogic/EffectsBed.h"

namespace TW::RH::Tests::DamageEffects {
namespace {

namespace EE = SL::Battle::EnvironmentEffect;
using Engine::GameObject;
using Strings = std::vector<std::string>;

nlohmann::ordered_json Particles(const char* id, bool loop, double duration, double lifetime) {
  return {{"type", "TW.RH.Engine.Particles.ParticleSystem"},
          {"id", id},
          {"fields",
           {{"duration", duration},
            {"loop", loop},
            {"playOnAwake", false},
            {"startLifetime", lifetime},
            {"rateOverTime", 20},
            {"maxParticles", 50}}}};
}

// A timed hazard without sound: particles for `duration` seconds, the window from `from` to `until`.
nlohmann::ordered_json TimedHazard(double duration, double from, double until) {
  return {
      {"name", "Hazard"},
      {"components",
       {{{"type", "TW.RH.ScenicLogic.LevelBuilder.BattleAssetItem"}},
        {{"type", "TW.RH.Engine.Physics.SphereCollider"}, {"fields", {{"radius", 1.0}, {"isTrigger", true}}}},
        Particles("particles", true, 1.0, 0.3),
        {{"type", EE::ParticleController::kFullTypeName},
         {"id", "particleController"},
         {"fields", {{"particleSystem", {{"ref", "particles"}}}}}},
        {{"type", EE::EnvironmentEffectController::kFullTypeName},
         {"fields",
          {{"duration", duration},
           {"damageDuration", {{"x", from}, {"y", until}}},
           {"particleController", {{"ref", "particleController"}}}}}}}}};
}

// An effect that arrives and strikes: its attack particles run 0.5 s and fade over 0.3 s.
nlohmann::ordered_json StrikeTemplate() {
  auto fx = [](const char* name, const char* id, bool loop) {
    return nlohmann::ordered_json{
        {"name", name},
        {"components",
         {Particles((std::string(id) + "Particles").c_str(), loop, 0.5, 0.3),
          {{"type", SL::Battle::Characters::FxController::kFullTypeName},
           {"id", id},
           {"fields", {{"particles", {{"ref", std::string(id) + "Particles"}}}}}}}}};
  };
  return {
      {"name", "Strike"},
      {"components",
       {{{"type", "TW.RH.ScenicLogic.LevelBuilder.BattleAssetItem"}},
        {{"type", "TW.RH.Engine.Physics.SphereCollider"}, {"fields", {{"radius", 1.0}, {"isTrigger", true}}}},
        {{"type", EE::SpawnEEController::kFullTypeName},
         {"fields", {{"movingFX", {{"ref", "moving"}}}, {"attackFX", {{"ref", "attack"}}}}}}}},
      {"children", {fx("Moving", "moving", true), fx("Attack", "attack", false)}}};
}

// Moves `character` to `position` once the clock (from the bed's origin) reads `at`.
struct Move {
  double at;
  GameObject* character;
  Vector3 position;
};
void Play(EffectsBed& bed, const std::vector<Move>& moves, double until) {
  for (const Move& move : moves) {
    bed.AdvanceTo(bed.origin + move.at);
    move.character->GetTransform().SetPosition(move.position);
  }
  bed.AdvanceTo(bed.origin + until);
}

TEST(TimedHazards, TheDamageWindowIsCountedInTenthsOfASecondFromTheStart) {
  // The colliders in the middle of each tenth of the first two seconds after Init: '1' on, '0' off.
  struct WindowCase {
    const char* name;
    float startDelay;
    double from, until;
    const char* states;
  };
  const WindowCase cases[] = {
      {"window (0.5, 1.5): off at 0.4, on at 0.5, off at 1.5", 0.0f, 0.5, 1.5, "00000111111111100000"},
      {"the same window 0.3 s later", 0.3f, 0.5, 1.5, "00000000111111111100"},
      {"a window from the start is on from the first tick", 0.0f, 0.0, 0.5, "01111000000000000000"},
  };
  for (const WindowCase& row : cases) {
    SCOPED_TRACE(row.name);
    EffectsBed bed;
    bed.factory->templates["Hazard"] = TimedHazard(3.0, row.from, row.until);
    auto& hazard = *bed.Take("Hazard", {0, 0, 0}).GetComponent<EE::EnvironmentEffectController>();
    const double start = bed.Now();
    hazard.Init(nullptr, bed.applier, row.startDelay, -1.0f, "Enemy");
    std::string states;
    for (int tenth = 0; tenth < 20; ++tenth) {
      bed.AdvanceTo(start + 0.1 * tenth + 0.05);
      states += hazard.CollidersOn() ? '1' : '0';
    }
    EXPECT_EQ(states, row.states);
  }
}

// One pooled puddle (authored: 4 s, window until 4 s, a 1.2 s sound) used again and again: a new duration
// sets both the particles' time and the window's end for that use only, and a clip longer than the
// duration keeps the particles on for the clip.
TEST(TimedHazards, ANewDurationHoldsForOneUseAndEachUseStartsFromTheAuthoredValues) {
  struct UseCase {
    const char* name;
    float newDuration;
    float particleSeconds;
    float windowEnd;
  };
  const UseCase uses[] = {
      {"3 s: both become 3", 3.0f, 3.0f, 3.0f},
      {"-1 after 3: the authored values, not the previous use's", -1.0f, 4.0f, 4.0f},
      {"0.5 s with a 1.2 s sound: the particles last the sound", 0.5f, 1.2f, 0.5f},
      {"-1 again", -1.0f, 4.0f, 4.0f},
  };
  EffectsBed bed;
  for (const UseCase& use : uses) {
    SCOPED_TRACE(use.name);
    auto& puddle = *bed.Take("PoisonPuddle", {0, 0, 0}).GetComponent<EE::LastingEEController>();
    const double start = bed.Now();
    puddle.Init(nullptr, bed.applier, 0.0f, use.newDuration, "Player");
    bed.AdvanceTo(start + 0.05);
    EXPECT_FLOAT_EQ(puddle.Duration(), use.particleSeconds);
    EXPECT_FLOAT_EQ(puddle.DamageDuration().y, use.windowEnd);
    bed.AdvanceTo(start + use.particleSeconds - 0.1);
    EXPECT_TRUE(puddle.Particles()->ParticleSystem()->IsEmitting());
    bed.AdvanceTo(start + use.particleSeconds + 0.1);
    EXPECT_FALSE(puddle.Particles()->ParticleSystem()->IsEmitting());
    bed.AdvanceTo(start + use.particleSeconds + 1.5);
    EXPECT_EQ(bed.Idle(), "PoisonPuddle: 1\n");
  }
  EXPECT_EQ(bed.factory->made["PoisonPuddle"], 1);
}

// The puddle waits for its 1.2 s sound: stopped early, it returns when the sound ends (what was left of the
// clip after its particles stopped); stopped late, as soon as its particles (0.8 s of life) are gone.
TEST(TimedHazards, AStoppedHazardWaitsForTheRestOfItsSound) {
  struct StopCase {
    const char* name;
    double stopAt;
    double stillOut;
    double backIn;
  };
  const StopCase cases[] = {
      {"stopped at 0.2: the particles are gone at 1.0, the sound ends at 1.2", 0.2, 1.15, 1.25},
      {"stopped at 0.6: the sound has ended when the particles are gone at 1.4", 0.6, 1.35, 1.45},
  };
  for (const StopCase& row : cases) {
    SCOPED_TRACE(row.name);
    EffectsBed bed;
    auto& puddle = *bed.Take("PoisonPuddle", {0, 0, 0}).GetComponent<EE::LastingEEController>();
    const double start = bed.Now();
    puddle.Init(nullptr, bed.applier, 0.0f, 0.0f, "Player");
    bed.AdvanceTo(start + row.stopAt);
    puddle.Stop();
    bed.AdvanceTo(start + row.stillOut);
    EXPECT_EQ(bed.Idle(), "PoisonPuddle: 0\n");
    bed.AdvanceTo(start + row.backIn);
    EXPECT_EQ(bed.Idle(), "PoisonPuddle: 1\n");
  }
}

// A hazard (1 s long) that gets no stop report from its particles still goes back to its pool: at once
// when it has no particle effect, 5 s after telling them to stop when they never report (their object was
// switched off while they played).
TEST(TimedHazards, AHazardWhoseParticlesNeverReportReturnsAnyway) {
  struct SilentCase {
    const char* name;
    std::function<void(nlohmann::ordered_json&)> author;
    std::function<void(GameObject&)> meanwhile;
    double stillOut;
    double backIn;
  };
  const SilentCase cases[] = {
      {"no particle effect",
       [](nlohmann::ordered_json& hazard) {
         hazard["components"].erase(2);
         hazard["components"][2].erase("fields");
       },
       [](GameObject&) {}, 0.95, 1.05},
      {"particles switched off while playing",
       [](nlohmann::ordered_json& hazard) {
         hazard["children"] = {{{"name", "Sparks"}, {"components", {hazard["components"][2]}}}};
         hazard["components"].erase(2);
       },
       [](GameObject& hazard) { hazard.GetTransform().Find("Sparks")->GetGameObject().SetActive(false); },
       5.95, 6.05},
  };
  for (const SilentCase& row : cases) {
    SCOPED_TRACE(row.name);
    EffectsBed bed;
    auto hazard = TimedHazard(1.0, 0.0, 1.0);
    row.author(hazard);
    bed.factory->templates["Hazard"] = hazard;
    GameObject& object = bed.Take("Hazard", {0, 0, 0});
    auto& controller = *object.GetComponent<EE::EnvironmentEffectController>();
    const double start = bed.Now();
    controller.Init(nullptr, bed.applier, 0.0f, -1.0f, "Enemy");
    bed.AdvanceTo(start + 0.5);
    row.meanwhile(object);
    bed.AdvanceTo(start + row.stillOut);
    EXPECT_EQ(bed.Idle(), "Hazard: 0\n");
    bed.AdvanceTo(start + row.backIn);
    EXPECT_EQ(bed.Idle(), "Hazard: 1\n");
  }
}

// The hero in a lasting puddle (window open from 0.2 s, 10 s long): two hits per entry, at entry and one
// second later unless the hero has left.
TEST(LastingHazards, TheHeroIsHitAtEntryAndOnceMoreASecondLaterUnlessItLeft) {
  EffectsBed bed;
  GameObject& hero = bed.MakeHero({5, 0, 0});
  auto& puddle = *bed.Take("PoisonPuddle", {0, 0, 0}).GetComponent<EE::LastingEEController>();
  bed.origin = bed.Now();
  puddle.Init(&EffectsBed::ViewOf(hero), bed.applier, 0.0f, 10.0f, "Player");
  const Vector3 inside{0.5f, 0, 0};
  const Vector3 outside{5, 0, 0};
  Play(bed,
       {{0.5, &hero, inside},
        {3.0, &hero, outside},
        {4.0, &hero, inside},
        {4.5, &hero, outside},
        {6.0, &hero, inside}},
       9.0);
  EXPECT_EQ(bed.applier->hits,
            (Strings{"Hero PoisonPuddle 0.5", "Hero PoisonPuddle 1.5", "Hero PoisonPuddle 4.0",
                     "Hero PoisonPuddle 6.0", "Hero PoisonPuddle 7.0"}));
}

// Aimed at enemies (the hero's own puddle), it hits the enemy that walks in, not the character it was
// given; another enemy passing through meanwhile neither is hit nor ends the first one's hits; the death
// of the struck enemy ends its hits.
TEST(LastingHazards, AimedAtEnemiesItHitsTheEnemyThatEntersAndOnlyItsExitEndsItsHits) {
  EffectsBed bed;
  GameObject& hero = bed.MakeHero({3, 0, 0});
  GameObject& goblin = bed.MakeEnemy("Goblin", {-5, 0, 0});
  GameObject& bat = bed.MakeEnemy("Bat", {-5, 0, 3});
  auto& puddle = *bed.Take("PoisonPuddle", {0, 0, 0}).GetComponent<EE::LastingEEController>();
  bed.origin = bed.Now();
  puddle.Init(&EffectsBed::ViewOf(hero), bed.applier, 0.0f, 10.0f, "Enemy");
  Play(bed,
       {{0.5, &goblin, {0, 0, 0}},
        {0.7, &bat, {0.5, 0, 0.5}},
        {1.0, &bat, {-5, 0, 3}},
        {2.0, &goblin, {-5, 0, 0}},
        {2.5, &bat, {0, 0, 0}}},
       3.0);
  EffectsBed::ViewOf(bat).Kill();
  bed.AdvanceTo(bed.origin + 5.0);
  EXPECT_EQ(bed.applier->hits,
            (Strings{"Goblin PoisonPuddle 0.5", "Goblin PoisonPuddle 1.5", "Bat PoisonPuddle 2.5"}));
}

// A crater hits the first character that enters with the tag, once; a tagged collider without a
// character leaves it armed.
TEST(SingleHazards, TheFirstCharacterToEnterIsHitOnce) {
  EffectsBed bed;
  GameObject& goblin = bed.MakeEnemy("Goblin", {-5, 0, 0});
  nlohmann::ordered_json crate = {
      {"name", "Crate"},
      {"tag", "Enemy"},
      {"layer", "Enemy"},
      {"position", {{"x", -5}, {"y", 0}, {"z", 4}}},
      {"components",
       {{{"type", "TW.RH.Engine.Physics.Rigidbody"}, {"fields", {{"isKinematic", true}}}},
        {{"type", "TW.RH.Engine.Physics.BoxCollider"}}}}};
  GameObject& box = bed.loader.Instantiate(Engine::Template{"Tests/Crate", crate});
  auto& crater = *bed.Take("MeteorCrater", {0, 0, 0}).GetComponent<EE::SingleEEController>();
  bed.origin = bed.Now();
  crater.Init(nullptr, bed.applier, 0.0f, -1.0f, "Enemy");
  Play(bed,
       {{0.05, &box, {0, 0, 0}},
        {0.15, &goblin, {0.3, 0, 0}},
        {0.25, &goblin, {-5, 0, 0}},
        {0.35, &goblin, {0.3, 0, 0}}},
       0.45);
  EXPECT_EQ(bed.applier->hits, Strings{"Goblin MeteorCrater 0.2"});
  EXPECT_TRUE(crater.Triggered());
}

// A strike hits its target once while the target stands in it, and goes back to its pool when its attack
// particles finish, showing its moving particles again.
TEST(SpawnAndStrike, TheTargetIsHitOnceAndTheObjectReturnsWhenTheAttackEnds) {
  EffectsBed bed;
  GameObject& hero = bed.MakeHero({0, 0, 0});
  bed.factory->templates["Strike"] = StrikeTemplate();
  GameObject& strike = bed.Take("Strike", {0.2f, 0, 0});
  auto& controller = *strike.GetComponent<EE::SpawnEEController>();
  bed.origin = bed.Now();
  controller.Init(&EffectsBed::ViewOf(hero), bed.applier, "Player");
  controller.Play();
  EXPECT_FALSE(strike.GetTransform().Find("Moving")->GetGameObject().ActiveSelf());
  EXPECT_TRUE(strike.GetTransform().Find("Attack")->GetGameObject().ActiveSelf());
  bed.AdvanceTo(bed.origin + 0.7);
  EXPECT_EQ(bed.applier->hits, Strings{"Hero Strike 0.0"});
  EXPECT_EQ(bed.Idle(), "Strike: 0\n");
  bed.AdvanceTo(bed.origin + 1.0);
  EXPECT_EQ(bed.Idle(), "Strike: 1\n");
  EXPECT_TRUE(strike.GetTransform().Find("Moving")->GetGameObject().ActiveSelf());
  EXPECT_FALSE(strike.GetTransform().Find("Attack")->GetGameObject().ActiveSelf());
  EXPECT_FALSE(controller.IsDamage());
  EXPECT_EQ(bed.applier->hits.size(), 1u);
}

// A strike whose attack shows no particles gets no finish report: it goes back 5 s after its attack.
TEST(SpawnAndStrike, AStrikeWithoutAttackParticlesReturnsAfterTheTimeout) {
  EffectsBed bed;
  auto strike = StrikeTemplate();
  strike["children"][1]["components"].erase(0);
  strike["children"][1]["components"][0].erase("fields");
  bed.factory->templates["Strike"] = strike;
  auto& controller = *bed.Take("Strike", {0, 0, 0}).GetComponent<EE::SpawnEEController>();
  const double start = bed.Now();
  controller.Init(nullptr, bed.applier, "Player");
  controller.Play();
  bed.AdvanceTo(start + 4.95);
  EXPECT_EQ(bed.Idle(), "Strike: 0\n");
  bed.AdvanceTo(start + 5.05);
  EXPECT_EQ(bed.Idle(), "Strike: 1\n");
}

// The pet's beam with its default times along +z from (0, 1, 0): the strike comes at 1.5 s (on the next
// physics step), 30 units long, each enemy hit once whatever the number of its colliders crossed; the
// beam goes back at 2.0 s.
TEST(ContactAttacks, TheBeamStrikesAt1_5SecondsHitsEachEnemyOnItsRayOnceAndReturnsAt2) {
  EffectsBed bed;
  GameObject& hero = bed.MakeHero({0, 0, -2});
  GameObject& near = bed.MakeEnemy("Near", {0, 0, 5});
  auto& second = near.AddComponent<Engine::Physics::SphereCollider>();
  second.SetRadius(0.6f);
  second.SetCenter({0, 1, 0.5f});
  bed.MakeEnemy("Middle", {0.2f, 0, 12});
  bed.MakeEnemy("Far", {-0.2f, 0, 29});
  bed.MakeEnemy("Beyond", {0, 0, 31});
  bed.MakeEnemy("Aside", {3, 0, 10});
  auto& beam = *bed.Take("PetBeam", {0, 0, 0}).GetComponent<EE::CollisionEEController>();
  EXPECT_FLOAT_EQ(beam.TotalDuration(), 2.0f);
  bed.origin = bed.Now();
  beam.Init(&EffectsBed::ViewOf(hero), bed.applier);
  bed.AdvanceTo(bed.origin + 1.49);
  EXPECT_TRUE(bed.applier->hits.empty());
  bed.AdvanceTo(bed.origin + 1.55);
  EXPECT_EQ(bed.applier->hits, (Strings{"Near Pet 1.5", "Middle Pet 1.5", "Far Pet 1.5"}));
  bed.AdvanceTo(bed.origin + 1.97);
  EXPECT_EQ(bed.Idle(), "PetBeam: 0\n");
  bed.AdvanceTo(bed.origin + 2.05);
  EXPECT_EQ(bed.Idle(), "PetBeam: 1\n");
}

// Seventy enemies in one row: the shared buffer holds 64 crossings, the rest are dropped.
TEST(ContactAttacks, CrossingsBeyondTheSharedBufferAreDropped) {
  EffectsBed bed;
  for (int i = 0; i < 70; ++i) bed.MakeEnemy(fmt::format("Goblin{}", i), {0, 0, 1.0f + 0.4f * i});
  auto& beam = *bed.Take("PetBeam", {0, 0, 0}).GetComponent<EE::CollisionEEController>();
  bed.origin = bed.Now();
  beam.Init(nullptr, bed.applier);
  bed.AdvanceTo(bed.origin + 1.6);
  EXPECT_EQ(bed.applier->hits.size(), EE::CollisionEEController::kRayHitCapacity);
}

// What the aimed attack leaves: the spawner's calls, written down.
class RecordingSpawner final : public Engine::Component, public EE::IEnvironmentEffectMetaController {
 public:
  Engine::Tasks::Task<> SpawnParticleAsync(const std::string&, const Vector3&,
                                           const TW::RH::Common::Quaternion&, float, bool) override {
    co_return;
  }
  void SpawnEnvironmentEffect(const std::string& effectName,
                              std::shared_ptr<CL::BattleLogic::IProjectileDamageApplier> damageApplier,
                              const Vector3& spawnPosition, const std::string& targetTag,
                              float duration) override {
    calls.push_back(fmt::format("{} at ({}, {}) for {} lasting {}{}", effectName, spawnPosition.x,
                                spawnPosition.z, targetTag, duration,
                                damageApplier == expectedApplier ? " with its applier" : ""));
  }
  void SpawnShootingEnvironmentEffect(const std::string&,
                                      std::shared_ptr<CL::BattleLogic::IProjectileDamageApplier>,
                                      SL::Battle::Characters::ICharacterController*,
                                      const Vector3&) override {}

  std::shared_ptr<CL::BattleLogic::IProjectileDamageApplier> expectedApplier;
  std::vector<std::string> calls;
};

TEST(AimingEffects, TheAimShowsForItsDurationThenLeavesItsHazardAndReturns) {
  EffectsBed bed;
  auto& spawner = bed.world().CreateGameObject("[Spawner]").AddComponent<RecordingSpawner>();
  spawner.expectedApplier = bed.applier;
  GameObject& hero = bed.MakeHero({0, 0, 0});
  GameObject& aim = bed.Take("MeteorAim", {2, 0, 3});
  auto& controller = *aim.GetComponent<EE::AimingEEController>();
  bed.origin = bed.Now();
  controller.Init(&EffectsBed::ViewOf(hero), bed.applier, "Player");
  controller.Play();
  EXPECT_TRUE(aim.GetTransform().Find("Aim")->GetGameObject().ActiveSelf());
  bed.AdvanceTo(bed.origin + 0.95);
  EXPECT_TRUE(spawner.calls.empty());
  EXPECT_EQ(bed.Idle(), "MeteorAim: 0\n");
  bed.AdvanceTo(bed.origin + 1.05);
  EXPECT_EQ(spawner.calls, Strings{"MeteorCrater at (2, 3) for Player lasting -1 with its applier"});
  EXPECT_EQ(bed.Idle(), "MeteorAim: 1\n");
  EXPECT_FALSE(aim.GetTransform().Find("Aim")->GetGameObject().ActiveSelf());
  EXPECT_EQ(controller.DamageApplier(), nullptr);
}

}  // namespace
}  // namespace TW::RH::Tests::DamageEffects
