// The first stage of chapter_1 as it is played: its spawn points fill it with pooled enemies bound to the
// session's rules-side enemies, and the hero picks one of them as his target and lights its ring.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Animation/AnimationSet.h"
#include "ScenicLogic/Battle/Entities/Enemies/EnemiesManager.h"
#include "ScenicLogic/Battle/Player/Shooting/PlayerShootingController.h"
#include "ScenicLogic/ManagerBed.h"
#include "ScenicLogic/SpawnSystem/EnemySpawnPoint.h"
#include "ScenicLogic/SpawnSystem/EnemySpawnStateManager.h"

namespace TW::RH::Tests::Enemies {
namespace {

// Loads the battle scene with its real spawn points and lets it play until enemies have spawned
// and the hero has picked a target. StageBed registers the spawn state and the animation library
// before the scene is installed, then loads the battle and only afterwards fetches the enemies
// manager, which the test reads for the list of enemies. The test matches that list against the
// spawn points and then against the hero's target.
class StageBed : public Hero::BattleSceneBed {
 public:
  StageBed() {
    state = NewSpawnState(scene);
    scene.services.AddInstance(state);
    scene.services.AddInstance(
        std::make_shared<TW::RH::Engine::Animation::AnimationSetLibrary>(*scene.resources));
    scene.Install();
    LoadBattle();
    StepUntilLoaded();
    manager = En::EnemiesManager::Instance();
  }

  std::shared_ptr<TW::RH::EnemySpawnStateManager> state;
  // Borrowed from the singleton once loading is done, and null until then; the bed doesn't own it.
  En::EnemiesManager* manager = nullptr;
};

TEST(StageEnemies, TheSpawnPointsFillTheStageNearTheHeroAndHeTargetsOneOfThem) {
  StageBed bed;
  ASSERT_NE(bed.manager, nullptr);
  ASSERT_NE(bed.manager->SpawnManager(), nullptr) << "the played stage has a spawn manager";
  std::vector<SL::SpawnSystem::EnemySpawnPoint*> points;
  bed.scene.world.FindObjectsOfType(points);
  std::erase_if(points, [](SL::SpawnSystem::EnemySpawnPoint* point) { return point->Id() != "mob_a"; });
  ASSERT_EQ(points.size(), 4u) << "the session knows mob_a only; its four points spawn, one at a time";

  // Stops as soon as every point has its enemy. The limit of 600 frames makes a stage that never
  // fills fail at the size check below instead of hanging.
  for (int frame = 0; frame < 600 && bed.manager->Enemies().size() < points.size(); ++frame)
    bed.scene.loop.Step();
  const auto enemies = bed.manager->Enemies();
  ASSERT_EQ(enemies.size(), points.size());
  for (SL::SpawnSystem::EnemySpawnPoint* point : points) {
    auto* enemy = dynamic_cast<En::EnemyController*>(point->SpawnedEnemy());
    ASSERT_NE(enemy, nullptr) << point->PointName();
    EXPECT_NE(std::find(enemies.begin(), enemies.end(), enemy), enemies.end()) << point->PointName();
    // Compared exactly, so the enemies must still stand where they were spawned when the last one
    // arrives.
    EXPECT_EQ(enemy->Transform().Position(), point->Position()) << point->PointName();
  }
  for (En::EnemyController* enemy : enemies) {
    EXPECT_EQ(enemy->EnemyAssetId(), "mob_a");
    EXPECT_TRUE(enemy->IsAlive());
    ASSERT_NE(enemy->Character(), nullptr) << "bound to a rules-side enemy";
    EXPECT_LE(glm::length(enemy->Transform().Position() - bed.Position()),
              ::TamberWorks::EnemySpawnManager::DistanceForActivateSpawnPoint);
  }

  auto* shooting =
      dynamic_cast<SL::Battle::Player::Shooting::PlayerShootingController*>(bed.view->ShootingController());
  ASSERT_NE(shooting, nullptr);
  // Two of the points stand within his range of his start.
  for (int frame = 0; frame < 120 && shooting->Target() == nullptr; ++frame) bed.scene.loop.Step();
  auto* target = dynamic_cast<En::EnemyController*>(shooting->Target());
  ASSERT_NE(target, nullptr) << "the hero targets a spawned enemy";
  // Listed afresh, because up to 120 frames have run since the first list was taken.
  const auto listed = bed.manager->Enemies();
  EXPECT_NE(std::find(listed.begin(), listed.end(), target), listed.end());
  int lit = 0;
  // The sum alone would pass with the wrong ring lit. Together with the check on the target it
  // shows that no other listed enemy is marked.
  for (En::EnemyController* enemy : listed) lit += enemy->Selection()->IsActive() ? 1 : 0;
  EXPECT_TRUE(target->Selection()->IsActive()) << "the target's ring is lit";
  EXPECT_EQ(lit, 1) << "only the target's ring is lit";
}

}  // namespace
}  // namespace TW::RH::Tests::Enemies
