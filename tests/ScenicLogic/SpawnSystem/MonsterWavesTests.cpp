// A level's monster waves on its stage: each monster on its cell after its delay, the next wave only once
// every monster of the last has come and died (a spawn on its way, or an enemy taken away alive, holds
// the wave; one killed as it lands counts), no respawns, and monster ids that cannot name a kind left out.
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "CoreLogic/Levels/LevelDataV1.h"
#include "ScenicLogic/Battle/PositionConverter.h"
#include "ScenicLogic/SpawnSystem/MonsterWavesSpawner.h"
#include "SpawnBed.h"

namespace TW::RH::Tests {
namespace {

using ScenicLogic::SpawnSystem::MonsterWavesSpawner;

nlohmann::ordered_json Monster(const char* id, int x, int y, float timer) {
  return {{"id", id}, {"position", {{"x", x}, {"y", y}}}, {"parent", {{"x", x}, {"y", y}}}, {"timer", timer}};
}

// Wave 0: a slime at once, a bat a second later and an id that names no kind; wave 1: nothing valid;
// wave 2: the boss.
std::shared_ptr<CoreLogic::Levels::LevelDataV1> ThreeWaves() {
  return CoreLogic::Levels::LevelDataV1::Read(
      {{"id", "Waves"},
       {"height", 15},
       {"monster_waves",
        {{{"id", 0},
          {"blocks",
           {Monster("slime", 3, 6, 0.0f), Monster("bat", 7, 6, 1.0f), Monster("../bat", 5, 5, 0.0f)}}},
         {{"id", 1}, {"blocks", {Monster("..", 5, 5, 0.0f)}}},
         {{"id", 2}, {"blocks", {Monster("boss_golem", 5, 9, 0.0f)}}}}}});
}

struct WavesBed {
  WavesBed() {
    bed.views->latencyFrames = 3;
    spawner = &bed.scene.world.CreateGameObject("MonsterWaves").AddComponent<MonsterWavesSpawner>();
    spawner->Init(*ThreeWaves());
  }
  [[nodiscard]] std::vector<std::string> Taken() const {
    std::vector<std::string> ids;
    for (const auto& take : bed.views->takes) ids.push_back(take.id);
    return ids;
  }
  [[nodiscard]] FakeEnemy* Live(const std::string& kind) const {
    for (EnemySpawnPoint* point : spawner->OpenPoints())
      if (FakeEnemy* enemy = SpawnBed::EnemyOf(*point); enemy != nullptr && enemy->kind == kind) return enemy;
    return nullptr;
  }

  SpawnBed bed;
  MonsterWavesSpawner* spawner = nullptr;
};

TEST(MonsterWaves, EachWaveComesOnlyOnceEveryMonsterOfTheLastHasComeAndDied) {
  WavesBed waves;
  ASSERT_EQ(waves.spawner->WavesCount(), 2) << "a wave without a valid monster is left out";
  waves.bed.Step(20);
  EXPECT_EQ(waves.Taken(), std::vector<std::string>{"slime"}) << "the bat waits for its second";
  FakeEnemy* slime = waves.Live("slime");
  ASSERT_NE(slime, nullptr);
  const Vector3 cell = ScenicLogic::Battle::PositionConverter::Int2PosToVector3({3, 6});
  EXPECT_FLOAT_EQ(slime->SpawnPosition().x, cell.x);
  EXPECT_FLOAT_EQ(slime->SpawnPosition().z, cell.z);

  slime->Kill();
  waves.bed.Step(20);
  EXPECT_EQ(waves.spawner->CurrentWave(), 0) << "the bat has not come yet";
  // Killed the moment it lands, before the waves have had a frame to look at it.
  for (int frame = 0; frame < 120 && waves.Live("bat") == nullptr; ++frame) waves.bed.Step();
  EXPECT_EQ(waves.Taken(), (std::vector<std::string>{"slime", "bat"}));
  FakeEnemy* bat = waves.Live("bat");
  ASSERT_NE(bat, nullptr);
  bat->Kill();
  waves.bed.Step(20);
  EXPECT_EQ(waves.spawner->CurrentWave(), 1);
  EXPECT_EQ(waves.Taken(), (std::vector<std::string>{"slime", "bat", "boss_golem"}));
  EXPECT_EQ(waves.bed.Points().size(), 1u) << "the first wave's points are gone";

  FakeEnemy* boss = waves.Live("boss_golem");
  ASSERT_NE(boss, nullptr);
  boss->Kill();
  waves.bed.Seconds(30.0);
  EXPECT_EQ(waves.spawner->CurrentWave(), waves.spawner->WavesCount()) << "every wave is over";
  EXPECT_EQ(waves.Taken().size(), 3u) << "nobody respawns";
  EXPECT_TRUE(waves.bed.Points().empty());
}

TEST(MonsterWaves, ASpawnOnItsWayOrAnEnemyTakenAwayAliveHoldsTheWave) {
  WavesBed waves;
  waves.bed.views->latencyFrames = 120;
  waves.bed.Seconds(1.5);
  EXPECT_EQ(waves.spawner->CurrentWave(), 0) << "both spawns are still on their way";
  EXPECT_EQ(waves.spawner->OpenPoints().size(), 2u);
  waves.bed.views->latencyFrames = 3;
  waves.bed.Seconds(1.0);
  ASSERT_NE(waves.Live("slime"), nullptr);
  ASSERT_NE(waves.Live("bat"), nullptr);
  waves.Live("slime")->Kill();

  // The hero walks off: the bat is taken away alive, and comes again when he is back.
  waves.bed.owner->hero = {0.0f, 0.0f, 200.0f};
  waves.bed.Seconds(1.0);
  EXPECT_EQ(waves.Live("bat"), nullptr);
  EXPECT_EQ(waves.spawner->CurrentWave(), 0) << "a bat taken away alive has not died";
  waves.bed.owner->hero = {0.0f, 0.0f, 0.0f};
  waves.bed.Seconds(1.0);
  ASSERT_NE(waves.Live("bat"), nullptr) << "the bat comes again";
  EXPECT_EQ(waves.spawner->CurrentWave(), 0);
  waves.Live("bat")->Kill();
  waves.bed.Step(10);
  EXPECT_EQ(waves.spawner->CurrentWave(), 1);
}

}  // namespace
}  // namespace TW::RH::Tests
