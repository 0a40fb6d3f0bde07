// Spawn points: progressive stages by kills and by the hero's level, and the boss countdown text in
// real time with the respawn moment it announces.
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "CoreLogic/SpawnSystem/SpawnSystemEvents.h"
#include "CoreLogic/TimeManagement/Utils.h"
#include "Engine/Rendering/WorldLabel.h"
#include "EventRecorder.h"
#include "ScenicLogic/SpawnSystem/EnemyRespawnTimer.h"
#include "SpawnBed.h"

namespace TW::RH::Tests {
namespace {

using ScenicLogic::SpawnSystem::EnemyRespawnTimer;
using ScenicLogic::SpawnSystem::ProgressiveEnemySpawnPoint;

// The hours part appears from 3600 seconds on: 3599 gives "59:59" and 3600 gives "01:00:00". Hours
// wrap after a full day, so 90000 seconds, which is 25 hours, reads "01:00:00".
TEST(EnemyRespawnTimer, CountdownTexts) {
  struct Case {
    int64_t seconds;
    const char* text;
  };
  const Case cases[] = {{0, "00:00"},       {59, "00:59"},      {61, "01:01"},      {3599, "59:59"},
                        {3600, "01:00:00"}, {3725, "01:02:05"}, {90000, "01:00:00"}};
  for (const Case& c : cases) EXPECT_EQ(EnemyRespawnTimer::FormatTime(c.seconds), c.text) << c.seconds;
}

// The share of the maximum level is multiplied by the stage count, rounded, lowered by one and
// kept within the stages. Level 15 of 10 gives 4.5 -> 4 -> 3, which is held at stage 2. Level 1 of
// 6 gives 0.5 -> 0 -> -1, which is held at stage 0. A maximum level of 0 gives stage 0 as well.
TEST(ProgressiveEnemySpawnPoint, StageFollowsTheHerosShareOfTheMaximumLevel) {
  struct Case {
    int32_t level;
    int32_t maxLevel;
    int32_t stages;
    int32_t expected;
  };
  // Three stages: 0.2 gives 0.6 -> 1 -> stage 0; 0.5 gives 1.5 -> 2 (halves to even) -> stage 1.
  const Case cases[] = {{2, 10, 3, 0},  {5, 10, 3, 1}, {10, 10, 3, 2}, {0, 10, 3, 0},
                        {15, 10, 3, 2}, {1, 6, 3, 0},  {5, 10, 1, 0},  {3, 0, 3, 0}};
  for (const Case& c : cases) {
    EXPECT_EQ(ProgressiveEnemySpawnPoint::LevelForHero(c.level, c.maxLevel, c.stages), c.expected)
        << c.level << " of " << c.maxLevel << " over " << c.stages;
  }
}

// Three stages with different delays, so that a measured wait tells which stage it came from. The
// saved respawn state is switched on because the restart test below reads it back.
nlohmann::ordered_json Stages() {
  return {{"isSaveRespawnState", true},
          {"stages",
           {{{"id", "a"}, {"respawnTimeInSec", 60}},
            {{"id", "b"}, {"respawnTimeInSec", 120}},
            {{"id", "c"}, {"respawnTimeInSec", 300}}}}};
}

TEST(ProgressiveEnemySpawnPoint, EachKillAdvancesAStageAndEachEnemyWaitsItsOwnStagesDelay) {
  SpawnBed bed;
  // AddPoint hands back a more general reference. The cast gives access to CurrentLevel and throws
  // if the scene built another type under this name.
  auto& point = dynamic_cast<ProgressiveEnemySpawnPoint&>(bed.AddPoint(
      "sp_progressive", {0.0f, 0.0f, 10.0f}, Stages(), ProgressiveEnemySpawnPoint::kFullTypeName));
  struct Life {
    const char* kind;
    double waitSeconds;
  };
  // Four lives over three stages: the last stage repeats once the kills run past it.
  const Life lives[] = {{"a", 60}, {"b", 120}, {"c", 300}, {"c", 300}};
  for (const Life& life : lives) {
    SCOPED_TRACE(life.kind);
    bed.Step(4);
    FakeEnemy* enemy = SpawnBed::EnemyOf(point);
    ASSERT_NE(enemy, nullptr);
    EXPECT_EQ(enemy->kind, life.kind);
    enemy->Kill();
    // The two waits bracket the delay. For stage "a" the point is checked after 59 seconds, when
    // it must still be idle, and then time moves on to 60.1 seconds, so the next round finds a new
    // enemy.
    bed.Seconds(life.waitSeconds - 1.0);
    EXPECT_FALSE(bed.manager->IsActivePoint(point));
    bed.Seconds(1.1);
  }
  // After four kills the level stands at 3, the number of stages, and the fourth enemy was still a
  // "c". The live point and the saved state must agree on it.
  EXPECT_EQ(point.CurrentLevel(), 3);
  EXPECT_EQ(bed.state->GetEnemyLevel("sp_progressive", 3), 3);
}

// A restart during a wait keeps the wait of the enemy who died, not that of the stage he leads to: the
// first stage's mob must not hold back the next stage's boss for the boss's own long delay.
TEST(ProgressiveEnemySpawnPoint, AfterARestartTheRunningWaitIsStillTheDelayOfTheStageThatDied) {
  // The delay belongs to the enemy killed last, while `next` is the stage the point has already
  // moved to. After one kill that is the 60 seconds of "a" with "b" to come.
  struct Case {
    int kills;
    int64_t delayMs;
    const char* next;
  };
  for (const Case& c :
       {Case{1, 60000, "b"}, Case{2, 120000, "c"}, Case{3, 300000, "c"}, Case{4, 300000, "c"}}) {
    SCOPED_TRACE(c.kills);
    std::map<std::string, std::string> saved;
    {
      // The first bed lives in its own block, so it is gone before the second one is built. What
      // passes between them is the copied `saved` map.
      SpawnBed bed;
      auto& point = bed.AddPoint("sp_progressive", {0.0f, 0.0f, 10.0f}, Stages(),
                                 ProgressiveEnemySpawnPoint::kFullTypeName);
      for (int kill = 0; kill < c.kills; ++kill) {
        // 301 seconds outlast the longest delay, 300, so the next enemy is due whatever the stage.
        // There is no wait after the last kill, so the save below falls inside a running respawn.
        if (kill > 0) bed.Seconds(301.0);
        bed.Step(4);
        FakeEnemy* enemy = SpawnBed::EnemyOf(point);
        ASSERT_NE(enemy, nullptr);
        enemy->Kill();
      }
      bed.scene.saves->Save(true, {});
      saved = bed.scene.saves->written;
    }
    SpawnBed restarted(saved);
    auto& point = restarted.AddPoint("sp_progressive", {0.0f, 0.0f, 10.0f}, Stages(),
                                     ProgressiveEnemySpawnPoint::kFullTypeName);
    // The restarted point has to start and put its remaining wait back in the queue before that
    // queue is read.
    restarted.Step(2);
    ASSERT_EQ(restarted.manager->PendingRespawns().size(), 1u);
    // The queue is keyed by the respawn moment in milliseconds. After one kill the key must be the
    // death time plus 60000, although the point already stands at "b", whose own delay is 120000.
    EXPECT_EQ(restarted.manager->PendingRespawns().begin()->first,
              restarted.state->TryGetDeathTime("sp_progressive") + c.delayMs);
    EXPECT_EQ(point.Id(), c.next);
  }
}

// The same three stages with one more field, so that differences from the kill-driven tests come
// from following the hero's level.
nlohmann::ordered_json StagesByHeroLevel() {
  nlohmann::ordered_json fields = Stages();
  fields["adjustToPlayerLevel"] = true;
  return fields;
}

TEST(ProgressiveEnemySpawnPoint, FollowingTheHerosLevelEachEnemyIsOfHisStageWhateverTheKills) {
  SpawnBed bed;
  // With ten levels and three stages, levels 1 and 2 give stage 0, level 5 gives stage 1 and level
  // 10 gives stage 2.
  bed.track->maxLevel = 10;
  auto& point = dynamic_cast<ProgressiveEnemySpawnPoint&>(bed.AddPoint(
      "sp_by_level", {0.0f, 0.0f, 10.0f}, StagesByHeroLevel(), ProgressiveEnemySpawnPoint::kFullTypeName));
  struct Life {
    int32_t heroLevel;  // while the enemy is spawned and when the one before it died
    const char* kind;
    int32_t savedLevel;
    double waitSeconds;  // the delay of the enemy's own stage
  };
  // Kills alone never move the point on; the hero's share of 10 levels does (5 of 10 is stage 1).
  const Life lives[] = {
      {1, "a", 0, 60}, {2, "a", 0, 60}, {5, "b", 1, 120}, {5, "b", 1, 120}, {10, "c", 2, 300}};
  // The level is set before the first step, since the first enemy's stage is chosen when it
  // spawns.
  bed.track->level = lives[0].heroLevel;
  for (size_t i = 0; i < std::size(lives); ++i) {
    const Life& life = lives[i];
    SCOPED_TRACE(testing::Message() << "hero level " << life.heroLevel << ", kind " << life.kind);
    bed.Step(4);
    FakeEnemy* enemy = SpawnBed::EnemyOf(point);
    ASSERT_NE(enemy, nullptr);
    EXPECT_EQ(enemy->kind, life.kind);
    EXPECT_EQ(bed.state->GetEnemyLevel("sp_by_level", 3), life.savedLevel) << "reading the kind stores it";
    // The last life has no successor, so it stands in for its own next one and the hero's level
    // stays put.
    const Life& next = i + 1 < std::size(lives) ? lives[i + 1] : life;
    // The hero's level must change before the kill, because the death is what stores the stage for
    // the next enemy.
    bed.track->level = next.heroLevel;
    enemy->Kill();
    EXPECT_EQ(point.CurrentLevel(), next.savedLevel)
        << "the death stores the stage of his level, not one more";
    // The wait is that of the enemy who died. The second "a" dies with the hero already at level
    // 5, so the stored stage is 1, yet the point comes back after 60 seconds and not after 120.
    bed.Seconds(life.waitSeconds - 1.0);
    EXPECT_FALSE(bed.manager->IsActivePoint(point));
    bed.Seconds(1.1);
  }
}

TEST(ProgressiveEnemySpawnPoint, ARiseDuringALifeDecidesTheStageAtTheDeathAndBeforeAnySession) {
  SpawnBed bed;
  bed.track->maxLevel = 0;  // no session yet: the saved stage stands
  // Stage 1 is stored before the point exists, so the point finds it when it starts. With a
  // maximum level of 0 the level formula would give stage 0 and an "a"; the "b" expected below
  // shows that the saved stage was used.
  bed.state->SetEnemyLevel("sp_by_level", 1, 3);
  auto& point = dynamic_cast<ProgressiveEnemySpawnPoint&>(bed.AddPoint(
      "sp_by_level", {0.0f, 0.0f, 10.0f}, StagesByHeroLevel(), ProgressiveEnemySpawnPoint::kFullTypeName));
  bed.Step(4);
  ASSERT_NE(SpawnBed::EnemyOf(point), nullptr);
  EXPECT_EQ(SpawnBed::EnemyOf(point)->kind, "b");

  // The hero rises to the top level while the "b" is alive. The kind already spawned stays, and
  // the death moves the point to stage 2.
  bed.track->maxLevel = 10;
  bed.track->level = 10;
  SpawnBed::EnemyOf(point)->Kill();
  EXPECT_EQ(point.CurrentLevel(), 2);
  EXPECT_EQ(bed.manager->PendingRespawns().begin()->first, bed.state->TryGetDeathTime("sp_by_level") + 120000)
      << "the dead enemy's own delay";
  // The point now reports the delay of its new stage "c", while the queued respawn above still
  // runs on the 120 seconds of "b".
  EXPECT_EQ(point.RespawnTimeInSec(), 300);
}

TEST(ProgressiveEnemySpawnPoint, APointWithoutStagesFailsItsStartAndNeverRegisters) {
  SpawnBed bed;
  auto& point = bed.AddPoint("sp_empty", {0.0f, 0.0f, 10.0f}, {{"stages", nlohmann::ordered_json::array()}},
                             ProgressiveEnemySpawnPoint::kFullTypeName);
  bed.Step(4);
  // Comparing the whole log also rules out a repeat of the message on later steps.
  EXPECT_EQ(bed.logged, (std::vector<std::string>{std::string(ProgressiveEnemySpawnPoint::NoStagesMessage)}));
  EXPECT_FALSE(bed.manager->IsActivePoint(point));
  EXPECT_TRUE(bed.views->takes.empty());
}

// A boss point with its countdown: world text and map text.
struct TimerScene {
  // Builds the point and, in a child object, the timer with two labels. The "ref" entries are tied
  // to the components carrying the matching "id".
  explicit TimerScene(SpawnBed& bed, int64_t respawn) {
    nlohmann::ordered_json document = {
        {"objects",
         {{{"name", "sp_boss"},
           {"position", {{"x", 0}, {"y", 0}, {"z", 10}}},
           {"components",
            {{{"type", EnemySpawnPoint::kFullTypeName},
              {"fields",
               {{"id", "boss_golem"},
                {"respawnTimeInSec", respawn},
                {"isSaveRespawnState", true},
                {"enemyRespawnTimer", {{"ref", "timer"}}}}}}}},
           {"children",
            {{{"name", "Timer"},
              {"components",
               {{{"type", EnemyRespawnTimer::kFullTypeName},
                 {"id", "timer"},
                 {"fields",
                  {{"respawnTimerText", {{"ref", "text"}}}, {"respawnMapTimerText", {{"ref", "map"}}}}}},
                {{"type", Engine::Rendering::WorldLabel::kFullTypeName}, {"id", "text"}},
                {{"type", Engine::Rendering::WorldLabel::kFullTypeName}, {"id", "map"}}}}}}}}}}};
    bed.loader->BuildScene(document, bed.scene.world.ActiveScene(), "timer");
    std::vector<Engine::Rendering::WorldLabel*> labels;
    bed.scene.world.FindObjectsOfType(labels, true);
    // This relies on the labels being found in the order the document declares them: "text" first,
    // then "map".
    text = labels.at(0);
    map = labels.at(1);
  }
  // Both pointers refer to labels owned by the bed's scene, so the bed must outlive this struct.
  Engine::Rendering::WorldLabel* text = nullptr;
  Engine::Rendering::WorldLabel* map = nullptr;
};

TEST(EnemyRespawnTimer, APointStartingDuringItsDeathCountsTheRestInRealTimeAndHides) {
  SpawnBed bed;
  // The clock goes back 30 seconds for the moment the death is recorded and then returns to the
  // start. Of the 90 second delay, 60 seconds are left.
  bed.clock->LockTime(bed.Now() - 30000);
  bed.state->AddEnemyDeathTimeState("sp_boss");
  bed.clock->LockTime(kSpawnStart);
  // The recorder listens before the scene is built, as the announcement is made while the point
  // starts.
  EventRecorder<CoreLogic::SpawnSystem::EnemyRespawnTimerEvent> announced(*bed.scene.bus);
  TimerScene timer(bed, 90);
  bed.Step();
  EXPECT_TRUE(timer.text->Enabled());
  EXPECT_TRUE(timer.map->Enabled());
  ASSERT_EQ(announced.Of<CoreLogic::SpawnSystem::EnemyRespawnTimerEvent>().size(), 1u);
  EXPECT_EQ(
      announced.Of<CoreLogic::SpawnSystem::EnemyRespawnTimerEvent>()[0].RespawnTime,
      CoreLogic::TimeManagement::Utils::ToLocalTime(CoreLogic::TimeManagement::Timestamp(bed.Now() + 60000)))
      << "now plus the time left, not the full delay";

  // Real time: a slowed game does not slow the countdown.
  bed.scene.loop.GetTime().SetTimeScale(0.25f);
  // At a quarter of the normal speed one real second is 0.25 seconds of game time, yet the text
  // must drop by a whole second.
  bed.Seconds(1.0);
  EXPECT_EQ(timer.text->text, "Boss returns in 00:59");
  EXPECT_EQ(timer.map->text, timer.text->text);
  bed.Seconds(1.0);
  EXPECT_EQ(timer.text->text, "Boss returns in 00:58");
  // Together with the two single seconds this makes 60, exactly the time that was left.
  bed.Seconds(58.0);
  EXPECT_EQ(timer.text->text, "Boss returns in 00:00");
  EXPECT_FALSE(timer.text->Enabled());
  EXPECT_FALSE(timer.map->Enabled());
  bed.Seconds(2.0);
  EXPECT_EQ(timer.text->text, "Boss returns in 00:00") << "the refresh stopped";
}

TEST(EnemyRespawnTimer, IsHiddenUntilADeathStartsTheFullCountdown) {
  SpawnBed bed;
  EventRecorder<CoreLogic::SpawnSystem::EnemyRespawnTimerEvent> announced(*bed.scene.bus);
  TimerScene timer(bed, 3725);
  bed.Step(4);
  EXPECT_FALSE(timer.text->Enabled());
  EXPECT_TRUE(announced.Of<CoreLogic::SpawnSystem::EnemyRespawnTimerEvent>().empty());
  FakeEnemy* boss = SpawnBed::EnemyOf(*bed.Points().front());
  ASSERT_NE(boss, nullptr);
  // Taken before the kill, so the expected respawn moment is measured from the death itself.
  const int64_t diedAt = bed.Now();
  boss->Kill();
  // No step runs between the kill and this check: the labels appear and the event goes out within
  // the kill.
  EXPECT_TRUE(timer.text->Enabled());
  ASSERT_EQ(announced.Of<CoreLogic::SpawnSystem::EnemyRespawnTimerEvent>().size(), 1u);
  EXPECT_EQ(
      announced.Of<CoreLogic::SpawnSystem::EnemyRespawnTimerEvent>()[0].RespawnTime,
      CoreLogic::TimeManagement::Utils::ToLocalTime(CoreLogic::TimeManagement::Timestamp(diedAt + 3725000)));
  // 3725 seconds less one is 3724: one hour, two minutes and four seconds.
  bed.Seconds(1.0);
  EXPECT_EQ(timer.text->text, "Boss returns in 01:02:04");
}

}  // namespace
}  // namespace TW::RH::Tests
