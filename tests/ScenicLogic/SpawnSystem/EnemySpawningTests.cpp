// Proximity spawning on the game clock: the 48 and 58 unit boundaries, the even-frame cycle with one
// spawn in flight and one removal per pass, deaths with their saved respawn moments, once-only points
// across a restart, and the per-life release of pooled views.
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "SpawnBed.h"

namespace TW::RH::Tests {
namespace {

using TamberWorks::EnemySpawnManager;

nlohmann::ordered_json Saved(const char* id, int64_t respawn) {
  return {{"id", id}, {"respawnTimeInSec", respawn}, {"isSaveRespawnState", true}};
}

// The range includes 48 itself. The height case lies only 37.5 away on the ground, but sqrt(30² +
// 37.5²) is about 48.02, so it stays out.
TEST(EnemySpawning, PointsAreQueuedWithinFortyEightUnitsInFullThreeDimensions) {
  struct Case {
    const char* what;
    Vector3 position;
    bool spawns;
  };
  const Case cases[] = {
      {"exactly 48 along x", {48.0f, 0.0f, 0.0f}, true},
      {"a little beyond 48", {48.01f, 0.0f, 0.0f}, false},
      {"beyond 48 only with the height", {0.0f, 30.0f, 37.5f}, false},
      {"close", {0.0f, 0.0f, 5.0f}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SpawnBed bed;
    EnemySpawnPoint& point = bed.AddPoint("sp", c.position, Saved("slime", 10));
    // Four frames hold two even ones, enough for the cycle to queue the point and for a view
    // without latency to arrive.
    bed.Step(4);
    EXPECT_EQ(point.IsSpawned(), c.spawns);
    EXPECT_EQ(bed.views->ready, c.spawns ? 1 : 0);
  }
}

// The limit includes 58 itself, so only 58.01 is removed. One divided child within range keeps its
// parent, and when neither is near both are disabled together.
TEST(EnemySpawning, EnemiesBeyondFiftyEightUnitsAreRemovedSilentlyUnlessAChildIsNear) {
  struct Case {
    const char* what;
    Vector3 enemy;
    bool child;
    Vector3 childAt;
    bool removed;
  };
  const Case cases[] = {
      {"exactly 58", {58.0f, 0.0f, 0.0f}, false, {}, false},
      {"beyond 58", {58.01f, 0.0f, 0.0f}, false, {}, true},
      {"beyond, a child within 58", {70.0f, 0.0f, 0.0f}, true, {57.0f, 0.0f, 0.0f}, false},
      {"beyond, the child too", {70.0f, 0.0f, 0.0f}, true, {60.0f, 0.0f, 0.0f}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SpawnBed bed;
    EnemySpawnPoint& point = bed.AddPoint("sp", {0.0f, 0.0f, 5.0f}, Saved("slime", 10));
    bed.Step(4);
    FakeEnemy* enemy = SpawnBed::EnemyOf(point);
    ASSERT_NE(enemy, nullptr);
    enemy->MoveTo(c.enemy);
    FakeEnemy* child = nullptr;
    if (c.child) {
      child = &bed.scene.world.CreateGameObject("child").AddComponent<FakeEnemy>();
      child->MoveTo(c.childAt);
      enemy->children.emplace_back(*child);
    }
    // The hero walks off so the point does not spawn again at once.
    bed.owner->hero = {0.0f, 0.0f, 0.0f};
    // Two consecutive frames contain one even frame, so one removal pass runs.
    bed.Step(2);
    EXPECT_EQ(enemy->disables, c.removed ? 1 : 0);
    if (child) {
      EXPECT_EQ(child->disables, c.removed ? 1 : 0);
    }
    EXPECT_EQ(SpawnBed::EnemyOf(point) == nullptr, c.removed);
    EXPECT_TRUE(bed.effects.played.empty());
    // Had the removal been recorded as a death, the point would have to wait out its respawn
    // delay.
    EXPECT_EQ(bed.state->TryGetDeathTime("sp"), 0) << "a removal is no death";
  }
}

// With a latency of 3, a spawn begun on even frame f gets its view on f + 3, which is odd, so the
// next can begin on f + 4 at the earliest. Three spawns fit easily into 40 frames.
TEST(EnemySpawning, ThreePointsSpawnOneAfterAnotherOnEvenFramesAndOneIsRemovedPerPass) {
  SpawnBed bed;
  bed.views->latencyFrames = 3;
  EnemySpawnPoint& a = bed.AddPoint("sp_a", {0.0f, 0.0f, 10.0f}, Saved("slime", 10));
  EnemySpawnPoint& b = bed.AddPoint("sp_b", {0.0f, 0.0f, 12.0f}, Saved("slime", 10));
  EnemySpawnPoint& c = bed.AddPoint("sp_c", {0.0f, 0.0f, 14.0f}, Saved("bat", 10));
  bed.Step(40);
  ASSERT_EQ(bed.views->takes.size(), 3u);
  ASSERT_EQ(bed.manager->Controllers().size(), 3u);
  for (size_t i = 0; i < bed.views->takes.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(bed.views->takes[i].frame % 2, 0) << "a spawn starts on an even frame";
    // The view arrives three frames later; the next spawn can only start after it.
    if (i > 0) {
      EXPECT_GT(bed.views->takes[i].frame, bed.views->takes[i - 1].frame + 3);
    }
  }
  for (EnemySpawnPoint* point : {&a, &b, &c}) EXPECT_NE(SpawnBed::EnemyOf(*point), nullptr);

  // From here the points are 110, 112 and 114 units away, so all three enemies are beyond 58 at
  // once and only the limit per pass spreads out their removal.
  bed.owner->hero = {0.0f, 0.0f, -100.0f};
  bed.Step(2);
  EXPECT_EQ(bed.manager->Controllers().size(), 2u) << "one removal per pass";
  // Four frames give two more passes, one for each enemy that is left.
  bed.Step(4);
  EXPECT_TRUE(bed.manager->Controllers().empty());
  for (EnemySpawnPoint* point : {&a, &b, &c}) {
    EXPECT_FALSE(point->IsSpawned());
    EXPECT_TRUE(bed.manager->IsActivePoint(*point)) << "a removed enemy's point stays registered";
  }

  bed.owner->hero = {0.0f, 0.0f, 0.0f};
  bed.Step(40);
  EXPECT_EQ(bed.views->takes.size(), 6u) << "back within range, the points spawn fresh enemies";
  EXPECT_TRUE(bed.effects.played.empty()) << "no effect without a death";
}

// A point 45 units to the side is within the spawn range of 48 but outside the camera's view, so
// both points respawn and only the nearer one gets the effect.
TEST(EnemySpawning, AKilledEnemyRespawnsAfterItsDelayWithTheEffectOnlyOnScreen) {
  SpawnBed bed;
  EnemySpawnPoint& onScreen = bed.AddPoint("sp_near", {0.0f, 0.0f, 10.0f}, Saved("slime", 10));
  EnemySpawnPoint& offScreen = bed.AddPoint("sp_side", {45.0f, 0.0f, 0.0f}, Saved("slime", 10));
  bed.Step(10);
  ASSERT_NE(SpawnBed::EnemyOf(onScreen), nullptr);
  ASSERT_NE(SpawnBed::EnemyOf(offScreen), nullptr);

  // Both enemies die on the same clock value, so their respawn moments collide. The earliest key
  // is still the exact death time plus 10 s.
  const int64_t killedAt = bed.Now();
  SpawnBed::EnemyOf(onScreen)->Kill();
  SpawnBed::EnemyOf(offScreen)->Kill();
  EXPECT_EQ(bed.state->TryGetDeathTime("sp_near"), killedAt);
  EXPECT_TRUE(bed.state->IsEnemyDied("sp_near", 10));
  // Death takes the point off the active list; it comes back when its respawn moment is reached.
  EXPECT_FALSE(bed.manager->IsActivePoint(onScreen));
  EXPECT_EQ(SpawnBed::EnemyOf(onScreen), nullptr) << "the point lets go of the dead view";
  EXPECT_TRUE(bed.manager->Controllers().empty());
  EXPECT_EQ(bed.manager->PendingRespawns().begin()->first, killedAt + 10000);

  // 9.9 s is 594 frames, just short of the 10 s delay. The next 12 frames carry the clock to 10.1
  // s, past it.
  bed.Seconds(9.9);
  EXPECT_EQ(bed.views->ready, 2);
  bed.Seconds(0.2);
  EXPECT_EQ(bed.views->ready, 4);
  EXPECT_TRUE(bed.manager->IsActivePoint(onScreen));
  ASSERT_EQ(bed.effects.played.size(), 1u) << "the place off screen spawns without the effect";
  EXPECT_EQ(bed.effects.played[0].first, EnemySpawnManager::SpawnEffect);
  EXPECT_EQ(bed.effects.played[0].second, onScreen.Position());
  EXPECT_EQ(bed.state->TryGetDeathTime("sp_near"), 0) << "reset once the new enemy is ready";
  EXPECT_FALSE(onScreen.NeedRespawnEffect());
  EXPECT_NE(std::find(bed.logged.begin(), bed.logged.end(),
                      std::string(EnemySpawnManager::RespawnLogPrefix) + "sp_near"),
            bed.logged.end());
}

TEST(EnemySpawning, WithoutACameraTheEffectAlwaysPlays) {
  SpawnBed bed;
  bed.scene.world.FindObjectOfType<Engine::Rendering::SceneCamera>()->GetGameObject().Destroy();
  // The bed looks up the camera while building a manager, so a new manager is needed for the
  // missing camera to take effect.
  bed.StartManager();
  // The same place off screen as in the test before, where a camera kept the effect from playing.
  EnemySpawnPoint& point = bed.AddPoint("sp", {45.0f, 0.0f, 0.0f}, Saved("slime", 1));
  bed.Step(4);
  SpawnBed::EnemyOf(point)->Kill();
  bed.Seconds(1.5);
  EXPECT_EQ(bed.effects.played.size(), 1u);
}

// Keys relative to now: sp_a is -20000 + 60000 = 40000, sp_b comes to the same value and moves on
// to 40001, sp_c is 5000, and sp_d is -30000 + 10000 = -20000. Without the extra millisecond sp_b
// would share a key with sp_a.
TEST(EnemySpawning, RespawnKeysAreDeathTimePlusDelayAndMoveOnByAMillisecondWhenTaken) {
  struct Saved {
    const char* name;
    int64_t diedMsAgo;
    int64_t delay;
  };
  const Saved saved[] = {{"sp_a", 20000, 60}, {"sp_b", 20000, 60}, {"sp_c", 0, 5}, {"sp_d", 30000, 10}};
  SpawnBed bed;
  const int64_t now = bed.Now();
  for (const Saved& s : saved) {
    // A death is stamped with the clock's current value, so the clock is set back for each one and
    // returned to now before the points are registered.
    bed.clock->LockTime(now - s.diedMsAgo);
    bed.state->AddEnemyDeathTimeState(s.name);
  }
  bed.clock->LockTime(now);
  for (const Saved& s : saved)
    bed.manager->AddSpawnPoint(
        bed.AddPoint(s.name, {200.0f, 0.0f, 0.0f}, {{"id", "slime"}, {"respawnTimeInSec", s.delay}}));
  std::vector<int64_t> keys;
  for (const auto& [key, point] : bed.manager->PendingRespawns()) keys.push_back(key - now);
  // sp_d's respawn moment has passed: it waits only until the next respawn pass.
  EXPECT_EQ(keys, (std::vector<int64_t>{-20000, 5000, 40000, 40001}));
  // Only sp_d is due within these two frames. The points are 200 units away, so none of them
  // spawns and disturbs the count.
  bed.Step(2);
  EXPECT_EQ(bed.manager->PendingRespawns().size(), 3u);
}

TEST(EnemySpawning, APointRegisteredDuringItsDeathWaitsOnlyTheRest) {
  SpawnBed bed;
  bed.clock->LockTime(bed.Now() - 20000);
  bed.state->AddEnemyDeathTimeState("sp_boss");
  // A step sets the clock from the bed's own elapsed time, which undoes the 20 s shift. The death
  // now lies 20 s in the past.
  bed.Step();
  EnemySpawnPoint& point = bed.AddPoint("sp_boss", {0.0f, 0.0f, 10.0f}, Saved("boss_golem", 60));
  // 40 s of the 60 are left. After 39.9 s the death is 59 whole seconds old and still counts, and
  // 0.2 s later the full 60 have passed.
  bed.Seconds(39.9);
  EXPECT_FALSE(bed.manager->IsActivePoint(point));
  EXPECT_TRUE(bed.state->IsEnemyDied("sp_boss", 60));
  bed.Seconds(0.2);
  EXPECT_TRUE(bed.manager->IsActivePoint(point));
  EXPECT_FALSE(bed.state->IsEnemyDied("sp_boss", 60));
}

TEST(EnemySpawning, AOnceOnlyPointIsSpentForGoodAndSavedAtOnce) {
  std::map<std::string, std::string> saved;
  {
    SpawnBed bed;
    EnemySpawnPoint& point = bed.AddPoint("sp_boss", {0.0f, 0.0f, 10.0f},
                                          {{"id", "boss_golem"},
                                           {"respawnTimeInSec", 30},
                                           {"isSaveRespawnState", true},
                                           {"singleSpawn", true}});
    bed.Step(4);
    ASSERT_NE(SpawnBed::EnemyOf(point), nullptr);
    SpawnBed::EnemyOf(point)->Kill();
    EXPECT_TRUE(bed.state->IsSingleSpawn("sp_boss"));
    EXPECT_EQ(bed.scene.saves->asyncSaves, 1) << "the death is written without waiting for a save point";
    // Past the 30 s delay the point is registered again, so what stops the spawn is the once-only
    // mark and not a wait.
    bed.Seconds(31);
    EXPECT_TRUE(bed.manager->IsActivePoint(point));
    EXPECT_EQ(bed.views->ready, 1) << "spent: it never spawns again";
    saved = bed.scene.saves->written;
  }
  // A new bed over the written texts is the next start of the game. The first bed is already gone,
  // so the two never compete to be the current registry.
  SpawnBed restarted(saved);
  restarted.AddPoint(
      "sp_boss", {0.0f, 0.0f, 10.0f},
      {{"id", "boss_golem"}, {"respawnTimeInSec", 30}, {"isSaveRespawnState", true}, {"singleSpawn", true}});
  // 60 s runs well past the saved death plus its 30 s delay, so the lack of a spawn can only come
  // from the mark.
  restarted.Seconds(60);
  EXPECT_TRUE(restarted.views->takes.empty());
}

TEST(EnemySpawning, ABossDeathIsSavedAtOnceAndAnOrdinaryOneWaitsForTheNextSave) {
  SpawnBed bed;
  EnemySpawnPoint& boss = bed.AddPoint("sp_boss", {0.0f, 0.0f, 10.0f}, Saved("boss_golem", 60));
  EnemySpawnPoint& mob = bed.AddPoint("sp_mob", {0.0f, 0.0f, 12.0f}, Saved("slime", 60));
  bed.Step(10);
  // The ordinary enemy has to die first: once the boss's save has been counted, a count of 0 could
  // no longer be checked.
  SpawnBed::EnemyOf(mob)->Kill();
  EXPECT_EQ(bed.scene.saves->asyncSaves, 0);
  SpawnBed::EnemyOf(boss)->Kill();
  EXPECT_EQ(bed.scene.saves->asyncSaves, 1);
  EXPECT_FALSE(bed.state->IsSingleSpawn("sp_boss"));
}

// The respawn time decides whether a death is recorded at all. Without one, even the singleSpawn
// field leaves no mark.
TEST(EnemySpawning, WithoutARespawnTimeADeathIsNotTrackedAndThePointStaysSpent) {
  SpawnBed bed;
  EnemySpawnPoint& point = bed.AddPoint(
      "sp", {0.0f, 0.0f, 10.0f}, {{"id", "slime"}, {"isSaveRespawnState", true}, {"singleSpawn", true}});
  bed.Step(4);
  ASSERT_NE(SpawnBed::EnemyOf(point), nullptr);
  SpawnBed::EnemyOf(point)->Kill();
  bed.Seconds(5);
  EXPECT_EQ(bed.state->TryGetDeathTime("sp"), 0);
  EXPECT_FALSE(bed.state->IsSingleSpawn("sp")) << "never marked spent";
  EXPECT_TRUE(bed.manager->PendingRespawns().empty());
  // The point still counts as spawned although its enemy is dead, and this keeps it from spawning
  // again.
  EXPECT_TRUE(point.IsSpawned());
  EXPECT_EQ(bed.views->ready, 1);
  EXPECT_TRUE(bed.manager->Controllers().empty());
}

TEST(EnemySpawning, AReusedViewIsNeverRemovedThroughItsFormerPoint) {
  SpawnBed bed;
  // No respawn time, so after the kill this point stays spent and does not compete for the pooled
  // view.
  EnemySpawnPoint& first = bed.AddPoint("sp_first", {0.0f, 0.0f, 10.0f}, {{"id", "slime"}});
  bed.Step(4);
  FakeEnemy* view = SpawnBed::EnemyOf(first);
  ASSERT_NE(view, nullptr);
  view->Kill();
  EnemySpawnPoint& second = bed.AddPoint("sp_second", {0.0f, 0.0f, 12.0f}, Saved("slime", 10));
  bed.Step(4);
  ASSERT_EQ(SpawnBed::EnemyOf(second), view) << "the pool hands the same view out again";

  // The first point must have let go of the view when it died. Otherwise removing it would disable
  // the enemy that now belongs to the second point.
  bed.manager->RemoveSpawnPoint(first);
  EXPECT_EQ(view->disables, 0);
  EXPECT_EQ(SpawnBed::EnemyOf(second), view);
  ASSERT_EQ(bed.manager->Controllers().size(), 1u);

  bed.manager->RemoveSpawnPoint(second);
  EXPECT_EQ(view->disables, 1);
  EXPECT_TRUE(bed.manager->Controllers().empty());
}

TEST(EnemySpawning, AFailedCreationFreesThePointAndTheNextSpawnsGoOn) {
  SpawnBed bed;
  EnemySpawnPoint& broken = bed.AddPoint("sp_broken", {0.0f, 0.0f, 10.0f}, Saved("unknown", 10));
  bed.AddPoint("sp_fine", {0.0f, 0.0f, 12.0f}, Saved("slime", 10));
  std::vector<std::string> failures;
  // The hook refers to the local list, so the previous one must be put back before the test
  // returns. The checks in between are EXPECT, which carry on after a failure, whereas an ASSERT
  // could leave early with the hook still set.
  const auto previous = Engine::Tasks::SetUnobservedFailureHook([&failures](std::exception_ptr failure) {
    failures.push_back(Engine::Tasks::DescribeFailure(failure));
  });
  bed.Step(4);
  EXPECT_FALSE(broken.IsSpawned());
  EXPECT_EQ(SpawnBed::EnemyOf(broken), nullptr);
  EXPECT_FALSE(bed.manager->IsActivePoint(broken)) << "it waits before trying again";
  // The failure shows up twice: as a logged line with a prefix, and as the bare exception text in
  // the hook.
  EXPECT_NE(std::find(bed.logged.begin(), bed.logged.end(), "Enemy spawn failed: Can't find Enemy unknown"),
            bed.logged.end());
  EXPECT_EQ(failures, (std::vector<std::string>{"Can't find Enemy unknown"}));
  bed.Step(4);
  EXPECT_EQ(bed.views->ready, 1) << "the other point spawned";
  bed.Seconds(10);
  EXPECT_EQ(failures.size(), 2u) << "one more try after the delay";
  Engine::Tasks::SetUnobservedFailureHook(previous);
}

TEST(EnemySpawning, SpawnsByKindAreListedUntilTheyDieAndClearEnemiesKillsThemAll) {
  SpawnBed bed;
  EnemySpawnPoint& point = bed.AddPoint("sp", {0.0f, 0.0f, 10.0f}, Saved("slime", 10));
  ISpawnableEnemy* summoned = nullptr;
  // The coroutine reaches its captures through this lambda object, so the lambda needs a name that
  // outlives the awaits. A temporary would be gone by the time the coroutine resumes.
  auto task = [&]() -> Engine::Tasks::Task<> {
    summoned = co_await bed.manager->SpawnAsync("bat", {1.0f, 0.0f, 1.0f}, 2.0f);
  };
  Engine::Tasks::Forget(task());
  bed.Step(4);
  ASSERT_NE(summoned, nullptr);
  // The summon is the first take, ahead of the point's own spawn, and carries the multiplier it
  // was given.
  EXPECT_EQ(bed.views->takes.front().multiplier, 2.0f);
  ASSERT_EQ(bed.manager->Controllers().size(), 2u);

  dynamic_cast<FakeEnemy*>(summoned)->Kill();
  EXPECT_EQ(bed.divides, 1) << "a dying enemy may split";
  EXPECT_EQ(bed.manager->Controllers().size(), 1u);

  bed.manager->ClearEnemies();
  EXPECT_TRUE(bed.manager->Controllers().empty());
  EXPECT_EQ(bed.views->cacheClears, 1);
  // The point's enemy died with the rest: the point stays registered and waits for its respawn.
  EXPECT_EQ(bed.manager->PendingRespawns().size(), 1u);
  EXPECT_EQ(bed.manager->PendingRespawns().begin()->second.Get(), &point);
}

TEST(EnemySpawning, APointBeforeTheEnemiesSetUpRegistersWhenItIsAnnounced) {
  SpawnBed bed;
  // With no current registry, the new point has nowhere to register. The old manager still runs
  // every frame, so the point's absence from it is not for want of a cycle.
  SpawnBed::ClearCurrent(&bed);
  EnemySpawnPoint& point = bed.AddPoint("sp", {0.0f, 0.0f, 10.0f}, Saved("slime", 10));
  bed.Step(4);
  EXPECT_FALSE(bed.manager->IsActivePoint(point));
  bed.StartManager();
  EXPECT_TRUE(bed.manager->IsActivePoint(point));
  bed.Step(4);
  EXPECT_TRUE(point.IsSpawned());
}

TEST(EnemySpawning, ANewSetUpOfTheEnemiesTakesOverAPointWhoseSpawnWasInFlight) {
  SpawnBed bed;
  bed.views->latencyFrames = 3;
  EnemySpawnPoint& point = bed.AddPoint("sp", {0.0f, 0.0f, 10.0f}, Saved("slime", 10));
  // Three frames are enough to start the take but not for its view to arrive, so the manager is
  // replaced in mid-spawn.
  bed.Step(3);
  ASSERT_EQ(bed.views->takes.size(), 1u);
  bed.StartManager();
  bed.Step(20);
  EXPECT_EQ(bed.views->takes.size(), 2u) << "the new manager spawns the point afresh";
  ASSERT_EQ(bed.manager->Controllers().size(), 1u);
  // The one listed enemy is also the one the point holds, so the late view has not displaced it.
  EXPECT_EQ(bed.manager->Controllers().front().Get(), point.SpawnedEnemy());
  EXPECT_EQ(bed.views->pool.front()->disables, 1) << "the view that came too late went back to its pool";
}

}  // namespace
}  // namespace TW::RH::Tests
