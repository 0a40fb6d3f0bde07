// The enemy view on the chapter_1 stage: its death state by state, what a kill tells the bus, contact
// damage, the target ring, the dissolve, and three pooled enemies hit, knocked into a wall, killed and
// reused.
#include <gtest/gtest.h>

#include <cmath>

#include "Engine/Animation/Animator.h"
#include "Engine/Physics/PhysicsWorld.h"
#include "Engine/Rendering/MaterialPropertyBlock.h"
#include "Engine/Rendering/MeshRenderer.h"
#include "ScenicLogic/Common/Layers.h"
#include "ScenicLogic/EnemyBed.h"

namespace TW::RH::Tests::Enemies {
namespace {

using TW::RH::Engine::GameObject;

// Returns null when the view has no such child; a path such as "HpBar/EnemyHealthBar" reaches
// deeper nodes. Callers that use the result without a check rely on the enemy's prefab having that
// child.
GameObject* Child(En::EnemyController& view, const char* name) {
  TW::RH::Engine::Transform* found = view.GetTransform().Find(name);
  return found != nullptr ? &found->GetGameObject() : nullptr;
}

// The dissolve value the enemy's model is drawn with.
float Dissolve(En::EnemyController& view) {
  const auto* renderer = Child(view, "Model")->GetComponent<TW::RH::Engine::Rendering::MeshRenderer>();
  // A value in the renderer's property block overrides the material's, so the block is asked first
  // and the material answers when the block holds none. In these tests 1 is a whole body and -3.5
  // a fully dissolved one.
  TW::RH::Engine::Rendering::MaterialPropertyBlock block;
  renderer->GetPropertyBlock(block);
  return block.HasFloat("_DisolveValue") ? block.GetFloat("_DisolveValue")
                                         : renderer->material.GetFloat("_DisolveValue");
}

class EnemyView : public ::testing::Test, public EnemyBed {
 protected:
  [[nodiscard]] std::string PoolState() const { return pool->ToString(); }
  // Reads the active flag, which is off once a view has been returned. It cannot tell one return
  // from two, so the tests pair it with PoolState.
  [[nodiscard]] bool Pooled(En::EnemyController& view) const { return !view.GetGameObject().ActiveSelf(); }
  // Counts the view's corpse removals.
  void Watch(En::EnemyController& view) {
    connections.push_back(view.DieFinished.Connect([this](En::EnemyController&) { ++dieFinished; }));
  }
  // One total for all watched views. Watching the same view twice would count each of its removals
  // twice.
  int dieFinished = 0;
  // Being a member of the derived fixture, this is destroyed before the bed it inherits from.
  std::vector<TW::RH::Common::Connection> connections;
};

TEST_F(EnemyView, DiesStateByStateAndGoesBackToItsPool) {
  En::EnemyController& view = Spawn(Position() + Vector3(0.0f, 0.0f, 4.0f));
  Watch(view);
  auto* animator = view.GetComponent<TW::RH::Engine::Animation::Animator>();
  ASSERT_NE(animator, nullptr);
  ASSERT_NE(Child(view, "DeathAura"), nullptr);
  scene.loop.Step();
  EXPECT_EQ(Dissolve(view), 1.0f);

  // No frame is stepped between this hit and the checks up to the timeline, so the colliders,
  // animator flag, auras, sound and haptic must all change within the hit itself.
  Hit(view, 100.0f);
  // Dying: stopped and untouchable, the death playing.
  EXPECT_FALSE(view.IsAlive());
  EXPECT_FALSE(view.MoveCollider()->Enabled());
  EXPECT_FALSE(view.CollisionCollider()->Enabled());
  EXPECT_TRUE(animator->GetBool("is_dead"));
  EXPECT_TRUE(Child(view, "DeathAura")->ActiveSelf());
  EXPECT_FALSE(Child(view, "Aura")->ActiveSelf());
  EXPECT_FALSE(Child(view, "Shadow")->ActiveSelf());
  EXPECT_EQ(Sounds("Audio/Battle/EnemyDeath"), 1);
  EXPECT_EQ(Presets(), std::vector{TW::RH::Engine::Haptics::HapticPreset::LightImpact});
  EXPECT_EQ(runners->log->calls.back(), "stop");

  // The corpse stays until the longest part of the death is over. At 1.55 s the dissolve has
  // reached its end, but the aura still holds the view out of the pool; by 2.5 s it is gone and
  // its dissolve is already back at 1 for the next life.
  const struct {
    double at;  // seconds after the killing hit
    const char* state;
    bool pooled;
    float dissolve;  // NAN: between the ends
  } timeline[] = {
      {0.5, "the death animation and aura play, the corpse dissolves", false, NAN},
      {1.0, "the animation has ended, the aura still plays", false, NAN},
      {1.55, "dissolved, the aura still plays", false, -3.5f},
      {2.5, "the aura has stopped: the corpse is gone", true, 1.0f},
  };
  double now = 0.0;
  float last = 1.0f;
  for (const auto& row : timeline) {
    // Rows hold times since the hit, while Advance takes a step, so the difference is passed: 0.5,
    // 0.5, 0.55 and 0.95 s.
    scene.loop.Advance(row.at - now);
    now = row.at;
    EXPECT_EQ(Pooled(view), row.pooled) << row.state;
    EXPECT_EQ(dieFinished, row.pooled ? 1 : 0) << row.state;
    const float dissolve = Dissolve(view);
    // NAN compares unequal even to itself, hence isnan. Such rows ask for a value strictly below
    // the previous row's and still above -3.5, which shows the dissolve moving without fixing its
    // curve.
    if (std::isnan(row.dissolve)) {
      EXPECT_LT(dissolve, last) << row.state;
      EXPECT_GT(dissolve, -3.5f) << row.state;
    } else {
      EXPECT_NEAR(dissolve, row.dissolve, 0.001f) << row.state;
    }
    last = dissolve;
  }
  EXPECT_EQ(PoolState(), "mob_a: 1\n");
  // The living state is restored on the way into the pool, before any new spawn asks for the view.
  EXPECT_FALSE(animator->GetBool("is_dead"));
  EXPECT_EQ(Sounds("Audio/Battle/EnemyDeath"), 1) << "no death sound on the way back to the pool";
  EXPECT_FALSE(Child(view, "DeathAura")->ActiveSelf());
  EXPECT_TRUE(Child(view, "Aura")->ActiveSelf());
  EXPECT_TRUE(view.MoveCollider()->Enabled());
}

TEST_F(EnemyView, AKillTellsTheBusUnlessAPatrolmanMadeIt) {
  En::EnemyController& guardPost = Spawn(Position() + Vector3(3.0f, 0.0f, 8.0f), 100.0f, false);
  // The rows keep a raw pointer to this character as the killer, so the shared pointer has to stay
  // alive until the loop ends.
  auto patrolman = std::make_shared<TestPatrolman>(EnemyNumbers(100.0f), guardPost.SharedSettings(),
                                                   *session.battle, *effects);
  const struct {
    const char* what;
    HitType type;
    CL::Characters::ICharacter* killer;
    int shakes;
    int kills;
    size_t haptics;
  } rows[] = {
      {"a normal kill", HitType::Normal, nullptr, 0, 1, 1},
      {"a critical kill: the hit's shake and the death's", HitType::Crit, nullptr, 2, 1, 1},
      {"a patrolman's critical kill: only the hit's shake", HitType::Crit, patrolman.get(), 1, 0, 0},
  };
  // No time passes between rows, so earlier enemies are still dying in place; spawning at x
  // offsets -3, -1 and 1 keeps them apart.
  float x = -3.0f;
  for (const auto& row : rows) {
    En::EnemyController& view = Spawn(Position() + Vector3(x, 0.0f, 4.0f), 50.0f);
    x += 2.0f;
    enemyJournal->lines.clear();
    // The journal is emptied for each row, but the haptics list keeps growing, so its size before
    // the hit is subtracted.
    const size_t haptics = Presets().size();
    Hit(view, 50.0f, row.type, row.killer);
    EXPECT_EQ(enemyJournal->Count("damage 50"), 1) << row.what;
    EXPECT_EQ(enemyJournal->Count("shake"), row.shakes) << row.what;
    EXPECT_EQ(enemyJournal->Count("killed mob_a"), row.kills) << row.what;
    EXPECT_EQ(Presets().size() - haptics, row.haptics) << row.what;
    EXPECT_FALSE(view.IsAlive()) << row.what << ": the death plays all the same";
  }
}

TEST_F(EnemyView, ASecondProcessDieReturnsTheDyingViewAtOnceAndNothingFollows) {
  En::EnemyController& view = Spawn(Position() + Vector3(0.0f, 0.0f, 4.0f));
  Watch(view);
  Hit(view, 100.0f);
  ASSERT_FALSE(Pooled(view));
  // The view is already dying from the hit, so this call cuts the death short and returns it
  // within the call, without raising DieFinished.
  view.ProcessDie();
  EXPECT_TRUE(Pooled(view));
  EXPECT_EQ(PoolState(), "mob_a: 1\n");
  enemyJournal->lines.clear();
  // Longer than the 2.5 s within which a full death ends, so a leftover timer or tween of the cut
  // death would show up here as a second return, a sound or a bus message.
  scene.loop.Advance(3.0);
  EXPECT_EQ(dieFinished, 0) << "only the corpse's removal raises it";
  EXPECT_EQ(PoolState(), "mob_a: 1\n") << "returned once";
  EXPECT_TRUE(enemyJournal->lines.empty());
  EXPECT_EQ(Sounds("Audio/Battle/EnemyDeath"), 1);

  // Without a death before it, a ProcessDie plays the whole death but tells the bus nothing.
  En::EnemyController& other = Spawn(Position() + Vector3(0.0f, 0.0f, 4.0f));
  // The pool may hand back the same view, which is already watched. A second subscription would
  // make one removal count as 2 and break the check below.
  if (&other != &view) Watch(other);
  other.ProcessDie();
  EXPECT_FALSE(other.IsAlive());
  scene.loop.Advance(3.0);
  EXPECT_EQ(dieFinished, 1);
  EXPECT_TRUE(Pooled(other));
  EXPECT_EQ(enemyJournal->Count("killed"), 0);
}

TEST_F(EnemyView, SilentRemovalSkipsTheDeathAndHappensOnce) {
  En::EnemyController& view = Spawn(Position() + Vector3(0.0f, 0.0f, 4.0f));
  Watch(view);
  int disabled = 0;
  connections.push_back(view.Disabled.Connect([&] { ++disabled; }));
  view.DisableAndReturnToPool();
  // The second call must do nothing: Disabled stays at one and the pool gains one view, not two.
  view.DisableAndReturnToPool();
  EXPECT_EQ(disabled, 1);
  EXPECT_TRUE(Pooled(view));
  EXPECT_EQ(PoolState(), "mob_a: 1\n");
  scene.loop.Advance(2.0);
  EXPECT_EQ(dieFinished, 0);
  EXPECT_EQ(enemyJournal->Count("killed"), 0);
  EXPECT_EQ(Sounds("Audio/Battle/EnemyDeath"), 0);
  EXPECT_TRUE(Presets().empty());
}

TEST_F(EnemyView, AnIgnoringEnemyIsUntouchableAndShowsNoBarOrRing) {
  En::EnemyController& view = Spawn(Position() + Vector3(0.0f, 0.0f, 4.0f));
  // Selected first so that the ring is showing; otherwise finding it hidden after the toggle would
  // prove nothing.
  view.Select();
  view.ToggleIgnore(true);
  auto* bar = Child(view, "HpBar/EnemyHealthBar");
  ASSERT_NE(bar, nullptr);
  EXPECT_FALSE(view.MoveCollider()->Enabled());
  EXPECT_FALSE(view.CollisionCollider()->Enabled());
  EXPECT_FALSE(bar->ActiveSelf());
  EXPECT_FALSE(Child(view, "Ring")->ActiveSelf());
  view.ToggleIgnore(false);
  EXPECT_TRUE(view.MoveCollider()->Enabled());
  EXPECT_TRUE(view.CollisionCollider()->Enabled());
  EXPECT_TRUE(bar->ActiveSelf());
  EXPECT_FALSE(Child(view, "Ring")->ActiveSelf()) << "the ring waits for the next selection";
}

TEST_F(EnemyView, ContactDamageOnEntryThenEveryTenthOfASecondOnlyWhileABehaviourMoves) {
  // Beside the hero: his body in the enemy's contact trigger.
  En::EnemyController& view = Spawn(Position() + Vector3(0.9f, 0.0f, 0.0f));
  // The newest model belongs to the latest spawn, so it is taken before anything else is spawned.
  TestEnemy& model = *models.back();
  scene.loop.Step();
  EXPECT_EQ(model.contactHits, 1) << "on entry";
  // At one hit every 0.1 s, 0.3 s gives 3. The last phase also expects 3, so the hits missed while
  // frozen are not made up afterwards.
  const struct {
    const char* what;
    bool frozen;
    int hits;  // in the next 0.3 s
  } phases[] = {
      {"moving", false, 3},
      {"frozen: no behaviour moves it", true, 0},
      {"moving again", false, 3},
  };
  for (const auto& phase : phases) {
    view.ToggleFreeze(phase.frozen);
    const int before = model.contactHits;
    scene.loop.Advance(0.3);
    EXPECT_EQ(model.contactHits - before, phase.hits) << phase.what;
  }
  // Leaving the trigger ends the interval.
  view.Body()->MovePosition(Position() + Vector3(6.0f, 0.0f, 0.0f));
  // Gives physics the steps to carry out the move and report that the hero has left the trigger.
  // If the interval still ran, the 0.5 s after it would add about five hits.
  scene.loop.Step(2);
  const int before = model.contactHits;
  scene.loop.Advance(0.5);
  EXPECT_EQ(model.contactHits, before);
}

TEST_F(EnemyView, SelectingTwiceStartsTheRingsTweensOnce) {
  En::EnemyController& view = Spawn(Position() + Vector3(0.0f, 0.0f, 4.0f));
  GameObject* ring = Child(view, "Ring");
  GameObject* pointer = Child(view, "Pointer");
  ASSERT_TRUE(ring && pointer);
  const size_t idle = scene.tweens->ActiveCount();
  view.Select();
  view.Select();
  // One tween turns the ring and one moves the pointer; the second Select adds none.
  EXPECT_EQ(scene.tweens->ActiveCount(), idle + 2);
  EXPECT_TRUE(ring->ActiveSelf());
  EXPECT_TRUE(pointer->ActiveSelf());
  scene.loop.Advance(1.0);
  EXPECT_NEAR(ring->GetTransform().LocalEulerAngles().y, 90.0f, 2.0f) << "a turn in 4 s";
  scene.loop.Advance(0.4);
  // At 1.4 s the pointer is 0.6 s into its 0.8 s way down, three quarters of the half unit, so it
  // should be near 3.5 - 0.375 = 3.125.
  EXPECT_NEAR(pointer->GetTransform().LocalPosition().y, 3.5f - 0.5f * 0.6f / 0.8f, 0.03f)
      << "back down from 3.5 since 0.8 s";
  view.Deselect();
  view.Deselect();
  // Back to the count from before the selection: both tweens are stopped, and the repeated
  // Deselect takes away nothing else.
  EXPECT_EQ(scene.tweens->ActiveCount(), idle);
  EXPECT_FALSE(ring->ActiveSelf());
  EXPECT_FALSE(pointer->ActiveSelf());
}

// Three enemies from the pool take hits; one is knocked into a wall and stops against it; all die and
// go back; then a reused view's next life starts clean.
TEST_F(EnemyView, ThreePooledEnemiesAreHitKnockedIntoAWallKilledAndReusedClean) {
  // The home base's healing timer would stay armed beside the enemies' own; the stage's other timers (the
  // dungeon entrances' countdowns) run before and after the enemies alike.
  SwitchOffHomeZone();
  scene.loop.Step();
  // Taken before any enemy exists, as the baseline for the check that their timers are gone after
  // the deaths.
  const size_t stageTimers = scene.timers->ActiveCount();
  auto& physics = scene.world.GetPhysics();
  const uint32_t walls = SL::Common::Layers::ObstacleMask();
  // A spot in front of the hero with a wall within five units to its west.
  Vector3 spot;
  float wallDistance = 0.0f;
  bool found = false;
  for (float z = 2.0f; z < 14.0f && !found; z += 1.0f) {
    spot = Position() + Vector3(0.0f, 0.0f, z);
    TW::RH::Engine::Physics::RaycastHit hit;
    // The body has a radius of 0.5, so a wall more than 1.5 away leaves more than 1 unit of
    // travel, which the check on the pushed distance below needs. Once a wall is found the loop
    // ends, and spot keeps the position that matched.
    if (physics.Raycast(spot + Vector3(0, 0.8f, 0), {-1, 0, 0}, hit, 5.0f, walls,
                        TW::RH::Engine::Physics::QueryTriggers::Ignore) &&
        hit.distance > 1.5f) {
      wallDistance = hit.distance;
      found = true;
    }
  }
  ASSERT_TRUE(found) << "the stage has a wall beside the hero's way";

  std::vector<En::EnemyController*> views;
  // The first stands at the spot itself and the others further east, so none is between it and the
  // wall. Of their 60 health the first hit leaves 40, which the later hit takes exactly.
  for (float dx : {0.0f, 1.5f, 3.0f}) views.push_back(&Spawn(spot + Vector3(dx, 0.0f, 0.0f), 60.0f));
  for (auto* view : views) Watch(*view);
  EXPECT_EQ(ui->healthBarsMade, 3);
  for (auto* view : views) Hit(*view, 20.0f);
  EXPECT_EQ(enemyJournal->Count("damage 20"), 3);

  // A shot from the east pushes the first one west, further than the wall.
  En::EnemyController& pushed = *views[0];
  // The point passed lies one unit to the west, the way the enemy is to go. Unhindered, the push
  // would end two units beyond the wall, so only the wall can stop it.
  pushed.KnockBack(pushed.Transform().Position() + Vector3(-1.0f, 0.0f, 0.0f), wallDistance + 2.0f);
  scene.loop.Advance(1.0);
  // Against the wall, not in it: the body's outline (radius 0.5) touches it.
  const float x = pushed.Transform().Position().x;
  // With a wall 3 units away, for example, the centre may go at most 2.5 units west, plus 0.01 for
  // rounding.
  EXPECT_GT(x, spot.x - wallDistance + 0.5f - 0.01f);
  EXPECT_LT(x, spot.x - 1.0f) << "pushed most of the way";
  TW::RH::Engine::Physics::RaycastHit touch;
  // The bounds on x would also accept an enemy that stopped short. A cast of the body's own radius
  // over 0.1 units shows that the wall is really that close.
  EXPECT_TRUE(physics.SphereCast(pushed.CollisionCollider()->GetBounds().Center(), 0.5f, {-1, 0, 0}, touch,
                                 0.1f, walls, TW::RH::Engine::Physics::QueryTriggers::Ignore));
  EXPECT_NEAR(pushed.Transform().Position().z, spot.z, 0.01f);
  EXPECT_FALSE(pushed.Knockback()->IsPlaying());

  for (auto* view : views) Hit(*view, 40.0f);
  EXPECT_EQ(enemyJournal->Count("killed mob_a"), 3);
  scene.loop.Advance(3.0);
  EXPECT_EQ(dieFinished, 3);
  EXPECT_EQ(PoolState(), "mob_a: 3\n");
  for (auto* view : views) EXPECT_TRUE(Pooled(*view));
  EXPECT_EQ(scene.timers->ActiveCount(), stageTimers) << "no timer of the three lives is left armed";
  EXPECT_EQ(scene.tweens->ActiveCount(), 0u);

  // The next life of a reused view.
  En::EnemyController& again = Spawn(spot + Vector3(0.0f, 0.0f, 1.0f), 80.0f);
  // Compared by address: the new life must run on one of the three earlier views, or the checks
  // for a clean state would say nothing about reuse.
  EXPECT_TRUE(std::find(views.begin(), views.end(), &again) != views.end()) << "a view from the pool";
  EXPECT_TRUE(again.IsAlive());
  EXPECT_TRUE(again.MoveCollider()->Enabled());
  EXPECT_TRUE(again.CollisionCollider()->Enabled());
  EXPECT_TRUE(Child(again, "Shadow")->ActiveSelf());
  EXPECT_TRUE(Child(again, "Aura")->ActiveSelf());
  EXPECT_FALSE(Child(again, "DeathAura")->ActiveSelf());
  EXPECT_FALSE(again.GetComponent<TW::RH::Engine::Animation::Animator>()->GetBool("is_dead"));
  EXPECT_EQ(Dissolve(again), 1.0f);
  EXPECT_TRUE(again.Data()->EnemyBounce().empty());
  EXPECT_FALSE(again.Knockback()->IsPlaying());
  EXPECT_EQ(ui->healthBarsMade, 3) << "the view keeps its bar across lives";
  // Time for anything left over from the previous death to act on the new life, such as a late
  // removal.
  scene.loop.Advance(2.0);
  EXPECT_EQ(dieFinished, 3) << "nothing of the last death comes back";
  EXPECT_TRUE(again.IsAlive());
  Hit(again, 80.0f);
  scene.loop.Advance(3.0);
  // Exactly one more than before: the subscription made in the view's first life still holds, and
  // this death raises the event once.
  EXPECT_EQ(dieFinished, 4);
  EXPECT_TRUE(Pooled(again));
}

}  // namespace
}  // namespace TW::RH::Tests::Enemies
