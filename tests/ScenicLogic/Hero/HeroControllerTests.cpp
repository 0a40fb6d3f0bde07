// The hero controller: his step under the stick, stops, targets, death and rise, level-ups, regeneration,
// the home base heal, the move-speed upgrade and the damage cooldown.
#include <gtest/gtest.h>

#include "CoreLogic/BattleLogic/UpgradeStats/Events/UpgradeStatsEvents.h"
#include "ScenicLogic/Battle/Player/DamageCooldownController.h"
#include "ScenicLogic/HeroBed.h"

namespace TW::RH::Tests::Hero {
namespace {

using CL::BattleLogic::HitInfo;
using CL::BattleLogic::HitType;
using CL::BattleLogic::UpgradeStats::UpgradeType;
using CL::BattleLogic::UpgradeStats::Events::StatsUpgradedEvent;
using SL::Battle::Player::PlayerState;

// Stands in for the arena in the regeneration test. It has to be a Component to be added to a
// world object, and an IMobsWaveController to report that a wave is being played.
class FakeMobsWave final : public TW::RH::Engine::Component, public SL::Battle::Player::IMobsWaveController {
 public:
  static constexpr std::string_view kFullTypeName = "Tests.FakeMobsWave";
  bool IsPlaying() const override { return playing; }
  // True from the start, so the arena counts as playing as soon as the component exists.
  bool playing = true;
};

// A hero placed at the origin with his step loop running.
struct PlacedHero : HeroBed {
  // Start comes before Set because Set starts the step loop once an input is there; without one it
  // just places him. The closing step means that each test begins after a first frame has run.
  explicit PlacedHero(Parts parts = {}) : HeroBed(parts) {
    Start();
    view->Set({0, 0, 0});
    scene.loop.Step();
  }
  // Reads the marker's own active flag, not whether it is visible in the hierarchy. The child is
  // dereferenced unchecked, so the hero object must have a "Pointer".
  [[nodiscard]] bool MarkerShown() const {
    return heroObject->GetTransform().Find("Pointer")->GetGameObject().ActiveSelf();
  }
};

TEST(HeroStep, AStickHeldAtItsCentreDoesNothingAndAReleaseStopsHimTurningWithoutATarget) {
  PlacedHero bed;
  // A press with no deflection: the source is held, yet this must not count as movement.
  bed.source->Hold(0.0f, 0.0f);
  bed.scene.loop.Step(5);
  EXPECT_EQ(bed.view->State(), PlayerState::Idle);
  EXPECT_FALSE(bed.MarkerShown());
  EXPECT_EQ(bed.Position(), Vector3(0, 0, 0));

  bed.source->Hold(1.0f, 0.0f);
  bed.scene.loop.Step(30);
  EXPECT_EQ(bed.view->State(), PlayerState::Move);
  EXPECT_TRUE(bed.MarkerShown());
  // Thirty steps at 60 a second are half a second, so speed 4 gives about 2 units; the bound of
  // 1.5 leaves some slack.
  EXPECT_GT(bed.Position().x, 1.5f);
  EXPECT_EQ(bed.animation->calls.back(), "run");

  bed.source->Release();
  bed.scene.loop.Step();
  EXPECT_EQ(bed.view->State(), PlayerState::Idle);
  EXPECT_EQ(bed.animation->calls.back(), "idle");
  EXPECT_FALSE(bed.MarkerShown());
  EXPECT_TRUE(bed.view->Moving()->TweenRotation().IsActive()) << "no enemy targeted: he turns to his heading";
  // Taken after the step that handled the release, so the ten steps that follow must add nothing
  // to it.
  const Vector3 stopped = bed.Position();
  bed.scene.loop.Step(10);
  EXPECT_NEAR(bed.Position().x, stopped.x, 1e-4f) << "no momentum";
}

TEST(HeroStep, WithAnEnemyInRangeHeShootsAndStopsWithoutTheFinalTurn) {
  PlacedHero bed;
  auto& enemyObject = bed.scene.world.CreateGameObject("Enemy");
  // Four units away is within his range. The bed keeps this enemy for the whole test and just its
  // distance changes, so the later loss of the target comes from the range.
  enemyObject.GetTransform().SetPosition({0, 0, 4});
  auto& enemy = enemyObject.AddComponent<ProbeView>();
  bed.enemies->enemy = &enemy;
  bed.source->Hold(0.0f, 0.5f);
  bed.scene.loop.Step();
  EXPECT_TRUE(bed.shooting->shooting);
  EXPECT_EQ(bed.shooting->target, &enemy);
  bed.source->Release();
  bed.scene.loop.Step();
  // He still has a target when the stick is let go, so no turn to the last heading may start; in
  // the test above, without a target, it does.
  EXPECT_FALSE(bed.view->Moving()->TweenRotation().IsActive());
  enemyObject.GetTransform().SetPosition({0, 0, 40});
  bed.scene.loop.Step();
  EXPECT_FALSE(bed.shooting->shooting) << "no target: shooting stops";
  EXPECT_EQ(bed.shooting->target, nullptr);
}

TEST(HeroStep, SetWithoutAnInputOnlyPlacesHim) {
  HeroBed bed;
  // False leaves the input out, which is the case under test.
  bed.Start(false);
  bed.view->Set({1, 0, 2});
  // Three frames show that the loop does not start later by itself either.
  bed.scene.loop.Step(3);
  EXPECT_EQ(bed.Position(), Vector3(1, 0, 2));
  EXPECT_FALSE(bed.view->IsStepLoopRunning());
  EXPECT_EQ(bed.enemies->queries, 0) << "no target chosen";
  bed.view->SetPlayerInput(bed.input);
  // The input has to be there before this second Set, which now starts the loop. The source has
  // seen exactly one reset, so the first Set left it alone.
  bed.view->Set({1, 0, 2});
  EXPECT_TRUE(bed.view->IsStepLoopRunning());
  EXPECT_EQ(bed.source->calls, std::vector<std::string>{"reset"});
}

TEST(HeroLife, DeathStopsEverythingAndTheRiseRestartsTheLoopWhereHeStands) {
  PlacedHero bed;
  // Made before the kill, so that the death is among its lines. The comparison below is exact: an
  // extra, missing or reordered event fails it.
  BusJournal journal(*bed.scene.bus);
  // The stick stays held through death and rise, so the last check shows him steered again without
  // a new press.
  bed.source->Hold(0.0f, 1.0f);
  bed.scene.loop.Step(10);
  bed.view->Kill();
  EXPECT_FALSE(bed.view->IsStepLoopRunning());
  // A kinematic body is not moved by forces or collisions, so he stays put while dead.
  EXPECT_TRUE(bed.view->Moving()->Body()->IsKinematic());
  EXPECT_EQ(bed.source->calls.back(), "hide");
  EXPECT_EQ(bed.animation->calls.back(), "dead");
  bed.scene.loop.Step(30);
  // The spawner puts him elsewhere before he rises.
  bed.heroObject->GetTransform().SetPosition({3, 0, -2});
  // Counted just before the rise and compared with no frame in between, so the increase must come
  // from TryToRise itself and not from a later hero step.
  const int queries = bed.enemies->queries;
  bed.Health().TryToRise();
  EXPECT_TRUE(bed.view->IsStepLoopRunning());
  EXPECT_FALSE(bed.view->Moving()->Body()->IsKinematic());
  EXPECT_EQ(bed.Position(), Vector3(3, 0, -2));
  EXPECT_GT(bed.enemies->queries, queries) << "a fresh target choice";
  EXPECT_EQ(bed.animation->calls.back(), "revive");
  EXPECT_EQ(journal.lines,
            (std::vector<std::string>{"PlayerDeath ", "PlayerRiseStarted", "PlayerRiseFinished"}));
  const Vector3 risen = bed.Position();
  bed.scene.loop.Step(30);
  // Half a second at speed 4 is about 2 units; 1 is a loose lower bound.
  EXPECT_GT(bed.Position().z, risen.z + 1.0f) << "the held stick steers again";
}

TEST(HeroLife, ALevelUpWhileDeadIsShownOnceWhenTheRiseFinishes) {
  PlacedHero bed;
  // With this off, the fake effect holds the end of the rise in pendingRise until the test calls
  // it, which opens a gap between the start and the finish of the rise.
  bed.fx->instantResurrection = false;
  bed.view->Kill();
  // Emitted while he is dead: the effect must be remembered, not played or lost.
  bed.hero->LevelUp().Emit();
  EXPECT_TRUE(bed.fx->calls.empty());
  bed.Health().TryToRise();
  EXPECT_EQ(bed.fx->calls, std::vector<std::string>{"resurrection"}) << "the rise waits for its effect";
  bed.fx->pendingRise();
  EXPECT_EQ(bed.fx->calls, (std::vector<std::string>{"resurrection", "level up"}));
  // A second death and rise without a new level: the list may grow by "resurrection" alone, which
  // shows that the remembered level-up was used up the first time.
  bed.view->Kill();
  bed.Health().TryToRise();
  bed.fx->pendingRise();
  EXPECT_EQ(bed.fx->calls, (std::vector<std::string>{"resurrection", "level up", "resurrection"}));
  bed.hero->LevelUp().Emit();
  EXPECT_EQ(bed.fx->calls.back(), "level up") << "alive: at once";
}

TEST(HeroStats, OnlyTheMoveSpeedUpgradeChangesHisSpeed) {
  PlacedHero bed;
  const float speed = bed.view->Moving()->Speed();
  EXPECT_FLOAT_EQ(speed, 4.0f);
  // The amount of 3 would show plainly if the type were ignored: the speed would go from 4 to 7.
  bed.scene.bus->PushEvent(StatsUpgradedEvent{UpgradeType::Attack, 3.0f, 1});
  EXPECT_FLOAT_EQ(bed.view->Moving()->Speed(), speed);
  // The value is added, not multiplied: 4 becomes 4.5.
  bed.scene.bus->PushEvent(StatsUpgradedEvent{UpgradeType::MoveSpeed, 0.5f, 1});
  EXPECT_FLOAT_EQ(bed.view->Moving()->Speed(), speed + 0.5f);
}

TEST(HeroHealth, TheHomeBaseHealsEverySecondWithOneTimerUntilHeLeaves) {
  PlacedHero bed;
  auto& health = bed.Health();
  health.SetHealth(50.0f);
  // Each heal is a tenth of his maximum health, not of what he has left.
  const float tenth = health.MaxHealth() * 0.1f;
  bed.scene.bus->PushEvent<SL::Battle::ReturnToBaseEvent>();
  // A repeated return without leaving in between. A second timer would give two tenths after the
  // first second instead of one.
  bed.scene.bus->PushEvent<SL::Battle::ReturnToBaseEvent>();
  bed.scene.loop.Advance(1.0);
  EXPECT_NEAR(health.Health(), 50.0f + tenth, 1e-3f) << "one heal, not two";
  bed.scene.loop.Advance(1.0);
  EXPECT_NEAR(health.Health(), 50.0f + 2 * tenth, 1e-3f);
  bed.scene.bus->PushEvent<SL::Battle::LeaveFromBaseEvent>();
  // Two seconds would bring two more heals if the timer had outlived his leaving.
  bed.scene.loop.Advance(2.0);
  EXPECT_NEAR(health.Health(), 50.0f + 2 * tenth, 1e-3f);
  bed.scene.bus->PushEvent<SL::Battle::ReturnToBaseEvent>();
  // The timer has just been started again, so the destruction itself has to end it. His health can
  // still be read because it does not belong to the destroyed object.
  bed.heroObject->Destroy();
  bed.scene.loop.Advance(2.0);
  EXPECT_NEAR(health.Health(), 50.0f + 2 * tenth, 1e-3f) << "destroyed while at the base";
}

TEST(HeroHealth, RegenerationRunsEachFrameExceptInTheMobWaveArena) {
  PlacedHero bed;
  auto& health = bed.Health();
  health.SetRegenerationHealthPerSec(6.0f);
  health.SetHealth(50.0f);
  bed.scene.loop.Advance(1.0);
  // Regeneration adds 6 / 60 = 0.1 a frame, so the tolerance allows for two frames more or less.
  EXPECT_NEAR(health.Health(), 56.0f, 0.2f);

  // A plain HeroBed, because PlacedHero starts the hero in its constructor and would leave no room
  // to put the arena in place first.
  HeroBed arena;
  arena.scene.components->Register<FakeMobsWave>();
  arena.scene.world.CreateGameObject("Arena").AddComponent<FakeMobsWave>();
  arena.Start();
  arena.view->Set({0, 0, 0});
  arena.Health().SetRegenerationHealthPerSec(6.0f);
  arena.Health().SetHealth(50.0f);
  arena.scene.loop.Advance(1.0);
  // Compared without the wider tolerance used above: even one frame's 0.1 would fail.
  EXPECT_FLOAT_EQ(arena.Health().Health(), 50.0f);
}

TEST(HeroHealth, AHitStartsTheCooldownThatEndsItsDurationAfterThatHit) {
  PlacedHero bed;
  auto& health = bed.Health();
  const float full = health.Health();
  health.ApplyDamage(10.0f, HitType::Normal, HitInfo(HitType::Normal, 10.0f));
  EXPECT_FLOAT_EQ(health.Health(), full - 10.0f);
  EXPECT_TRUE(health.IsDamageCooldown());
  bed.scene.loop.Advance(0.5);
  // Lands 0.5 s into the cooldown. It must take no health and must not start the time again, or
  // the cooldown would last until 1.25 s.
  health.ApplyDamage(10.0f, HitType::Normal, HitInfo(HitType::Normal, 10.0f));
  EXPECT_FLOAT_EQ(health.Health(), full - 10.0f) << "no health changes while on cooldown";
  bed.scene.loop.Advance(0.2);
  // 0.7 s after the first hit, just short of the 0.75 s.
  EXPECT_TRUE(health.IsDamageCooldown());
  bed.scene.loop.Advance(0.05);
  EXPECT_FALSE(health.IsDamageCooldown()) << "0.75 s after the first hit";
}

// The hero's view lets go of his health while a cooldown runs (the battle reloads him): his health outlives
// the view, and only the view's timer ends a cooldown, so letting go ends it too. Left on, it made him
// invulnerable for the rest of the session.
TEST(HeroHealth, LettingGoOfTheHeroMidCooldownEndsTheCooldown) {
  PlacedHero bed;
  auto& health = bed.Health();
  const float full = health.Health();
  health.ApplyDamage(10.0f, HitType::Normal, HitInfo(HitType::Normal, 10.0f));
  // Asserted, because without a running cooldown the check after letting go would pass for
  // nothing.
  ASSERT_TRUE(health.IsDamageCooldown());
  auto* cooldown = bed.heroObject->GetComponent<SL::Battle::Player::DamageCooldownController>();
  ASSERT_NE(cooldown, nullptr);
  cooldown->UnSubscribe();
  EXPECT_FALSE(health.IsDamageCooldown());
  bed.scene.loop.Advance(2.0);
  health.ApplyDamage(10.0f, HitType::Normal, HitInfo(HitType::Normal, 10.0f));
  EXPECT_FLOAT_EQ(health.Health(), full - 20.0f) << "the next hit lands";
}

TEST(HeroHealth, ADodgeStartsTheCooldownToo) {
  PlacedHero bed;
  auto& health = bed.Health();
  // The signal is emitted directly, with no damage and no call to ApplyDamage, so the cooldown
  // must start from the received hit and not from lost health.
  health.DamageReceived().Emit(0.0f, 0.0f, HitType::Miss, HitInfo(HitType::Miss, 0.0f));
  EXPECT_TRUE(health.IsDamageCooldown());
  bed.scene.loop.Advance(0.75);
  EXPECT_FALSE(health.IsDamageCooldown());
}

TEST(HeroFx, UltimateAndHealReachTheHerosEffects) {
  PlacedHero bed;
  bed.scene.bus->PushEvent<SL::Battle::Abilities::StartUltimateAbility>();
  bed.scene.bus->PushEvent<SL::Battle::Abilities::StopUltimateAbility>();
  // Lowers his health so that the heal has something to restore. It must add no effect of its own
  // to the exact list below.
  bed.Health().SetHealth(50.0f);
  bed.Health().ApplyHeal(5.0f);
  bed.view->InitializeFx();
  EXPECT_EQ(bed.fx->calls, (std::vector<std::string>{"ultimate on", "ultimate off", "heal", "dust on"}));
}

}  // namespace
}  // namespace TW::RH::Tests::Hero
