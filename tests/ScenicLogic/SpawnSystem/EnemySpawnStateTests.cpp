// The saved spawn state: its exact file text, the respawn arithmetic, level caps and once-only marks.
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "CoreLogic/Configurations/MainConfig.h"
#include "CoreLogic/TimeManagement/SharedLogicTime.h"
#include "CoreLogic/TimeManagement/TimeTool.h"
#include "ScenicLogic/SpawnSystem/EnemySpawnStateManager.h"
#include "TestPaths.h"
#include "TextStateProvider.h"

namespace TW::RH {
namespace {

using CoreLogic::TimeManagement::SharedLogicTime;
using CoreLogic::TimeManagement::TimeTool;

// Runs the enemy spawn state manager against a text store and a locked clock, checking both its
// answers and the exact JSON it keeps. A bed makes the store and clock once. Start() puts a fresh
// manager over them, which plays the part of a restart, and At() moves the time. Deaths are
// stamped with the clock's current value, so a test sets the time before it records or asks. The
// start time must not be 0, because a death time of 0 is how the manager reports no death.
constexpr int64_t kStart = 1767225600000;  // 2026-01-01 00:00 UTC

std::string ReadFixture(const char* name) {
  // Binary mode keeps the bytes untouched, so the golden comparison covers line endings too. A
  // file that cannot be opened reads as an empty string, and the comparison then fails.
  std::ifstream in(Tests::FixturesDir() / "Saves" / "EnemySpawnState" / name, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A save store and a locked game clock; Start() is one start of the game over the store's texts.
struct SpawnStateBed {
  std::shared_ptr<Tests::TextStateProvider> saves = std::make_shared<Tests::TextStateProvider>();
  std::shared_ptr<SharedLogicTime> clock = std::make_shared<SharedLogicTime>();
  std::shared_ptr<EnemySpawnStateManager> manager;

  SpawnStateBed() {
    clock->LockTime(kStart);
    Start();
  }
  // Only the manager is replaced. The store and clock stay, so whatever the new manager knows has
  // come through the saved text.
  void Start() {
    manager = std::make_shared<EnemySpawnStateManager>(
        saves, nullptr, nullptr,
        std::make_shared<TimeTool>(clock, std::make_shared<CoreLogic::Configurations::MainConfig>(),
                                   nullptr));
    manager->Setup();
  }
  void At(int64_t msFromStart) { clock->LockTime(kStart + msFromStart); }
  [[nodiscard]] std::string Text() const { return saves->CurrentText(EnemySpawnStateManager::kFullTypeName); }
};

TEST(EnemySpawnState, NewGameWritesTheEmptyGoldenText) {
  SpawnStateBed bed;
  EXPECT_EQ(bed.Text(), "{\"EnemyDeathState\":{},\"EnemyLevels\":{},\"SingleSpawn\":[]}");
  EXPECT_EQ(bed.Text(), ReadFixture("Empty.json"));
}

TEST(EnemySpawnState, FilledStateWritesTheGoldenTextAndReadsItBackAfterARestart) {
  SpawnStateBed bed;
  bed.manager->AddEnemyDeathTimeState("sp_boss");
  bed.manager->AddEnemyDeathTimeState("sp_a1");
  bed.manager->ResetEnemyDeathTimeState("sp_a1");
  bed.manager->AddEnemyProgressionLevel("sp_progressive", 3);
  bed.manager->AddEnemyProgressionLevel("sp_progressive", 3);
  bed.manager->MarkAsSingleSpawn("sp_boss");
  // A second mark of the same name must leave the list as the golden text has it, without a
  // duplicate entry.
  bed.manager->MarkAsSingleSpawn("sp_boss");
  EXPECT_EQ(bed.Text(), ReadFixture("Filled.json"));

  // Saved before the restart, so that the next manager has this text to read.
  bed.saves->Save(false, {});
  bed.Start();
  EXPECT_EQ(bed.Text(), ReadFixture("Filled.json"));
  EXPECT_EQ(bed.manager->TryGetDeathTime("sp_boss"), kStart);
  EXPECT_EQ(bed.manager->GetEnemyLevel("sp_progressive", 3), 2);
  EXPECT_TRUE(bed.manager->IsSingleSpawn("sp_boss"));
  // Point names are matched with their case.
  EXPECT_FALSE(bed.manager->IsSingleSpawn("SP_BOSS"));
}

TEST(EnemySpawnState, RestOfTimeAndStillDeadAroundTheDelay) {
  struct Case {
    const char* what;
    int64_t askedAtMs;
    int64_t delaySeconds;
    bool found;
    int64_t rest;
    bool died;
  };
  // Elapsed time is cut to whole seconds before it is taken from the delay: 59500 ms counts as 59,
  // and 60 - 59 leaves 1. At 60000 ms nothing is left, which reads as not found, a rest of 0 and
  // not dead.
  const Case cases[] = {
      {"at the death", 0, 60, true, 60, true},
      {"59.5 s of 60 counts 59 whole seconds", 59500, 60, true, 1, true},
      {"60 s of 60 is over", 60000, 60, false, 0, false},
      {"long after", 3600000, 60, false, 0, false},
      {"no delay", 0, 0, false, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SpawnStateBed bed;
    bed.manager->AddEnemyDeathTimeState("sp");
    bed.At(c.askedAtMs);
    // Starts at -1, so a 0 after a call that finds nothing proves that the call wrote it.
    int64_t rest = -1;
    EXPECT_EQ(bed.manager->TryGetRestOfTimeToSpawn("sp", c.delaySeconds, rest), c.found);
    EXPECT_EQ(rest, c.rest);
    EXPECT_EQ(bed.manager->IsEnemyDied("sp", c.delaySeconds), c.died);
  }
}

TEST(EnemySpawnState, UnknownAndRespawnedPointsAreNotDead) {
  SpawnStateBed bed;
  int64_t rest = -1;
  EXPECT_FALSE(bed.manager->TryGetRestOfTimeToSpawn("none", 60, rest));
  EXPECT_EQ(rest, 0);
  EXPECT_FALSE(bed.manager->IsEnemyDied("none", 60));
  EXPECT_EQ(bed.manager->TryGetDeathTime("none"), 0);

  bed.manager->ResetEnemyDeathTimeState("none");
  EXPECT_EQ(bed.Text(), ReadFixture("Empty.json")) << "a reset creates no entry";

  bed.manager->AddEnemyDeathTimeState("sp");
  bed.manager->ResetEnemyDeathTimeState("sp");
  // After a reset the point answers like an unknown one, with death time 0 and no rest.
  EXPECT_EQ(bed.manager->TryGetDeathTime("sp"), 0);
  EXPECT_FALSE(bed.manager->TryGetRestOfTimeToSpawn("sp", 60, rest));
  EXPECT_FALSE(bed.manager->IsEnemyDied("sp", 60));
}

TEST(EnemySpawnState, LevelsStayWithinTheStageCount) {
  SpawnStateBed bed;
  int32_t seen[5];
  // Five additions against three stages: the level climbs 1, 2, 3 and then stays at 3.
  for (int32_t& level : seen) {
    bed.manager->AddEnemyProgressionLevel("p", 3);
    level = bed.manager->GetEnemyLevel("p", 3);
  }
  EXPECT_EQ(std::vector<int32_t>(std::begin(seen), std::end(seen)), (std::vector<int32_t>{1, 2, 3, 3, 3}));

  bed.manager->SetEnemyLevel("q", 5, 5);
  // Reading can change the state: level 5 asked with 3 stages is capped to 3 and stored, so the
  // next read with 5 stages still gives 3.
  EXPECT_EQ(bed.manager->GetEnemyLevel("q", 3), 3);
  EXPECT_EQ(bed.manager->GetEnemyLevel("q", 5), 3) << "the lowered level was stored";

  EXPECT_EQ(bed.manager->GetEnemyLevel("r", 3), 0);
  bed.manager->SetEnemyLevel("r", 0, 3);
  // Setting is capped as well: 7 with 3 stages is kept as 3.
  bed.manager->SetEnemyLevel("s", 7, 3);
  EXPECT_EQ(bed.Text(),
            "{\"EnemyDeathState\":{},\"EnemyLevels\":{\"p\":3,\"q\":3,\"r\":0,\"s\":3},\"SingleSpawn\":[]}");
}

}  // namespace
}  // namespace TW::RH
