// The battle of the enemy bed with its enemies manager set up for the hero; its spawn manager takes the
// bed's monster from the bed's pool for every id, and the bed writes down what was asked.
#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "CoreLogic/Configurations/MainConfig.h"
#include "CoreLogic/TimeManagement/SharedLogicTime.h"
#include "CoreLogic/TimeManagement/TimeTool.h"
#include "ScenicLogic/Battle/Entities/Enemies/EnemiesManager.h"
#include "ScenicLogic/EnemyBed.h"
#include "ScenicLogic/SpawnSystem/EnemySpawnStateManager.h"

namespace TW::RH::Tests::Enemies {

// The saved spawn state of a new game over the world's saves, on the real clock.
inline std::shared_ptr<TW::RH::EnemySpawnStateManager> NewSpawnState(ScenicTestWorld& scene) {
  auto state = std::make_shared<TW::RH::EnemySpawnStateManager>(
      scene.saves, nullptr, scene.bus,
      std::make_shared<CL::TimeManagement::TimeTool>(std::make_shared<CL::TimeManagement::SharedLogicTime>(),
                                                     std::make_shared<CL::Configurations::MainConfig>(),
                                                     nullptr));
  state->Setup();
  return state;
}

// Every id gives the bed's monster.
class BedViews final : public ::TamberWorks::IEnemyViewSource {
 public:
  explicit BedViews(EnemyBed& bed) : bed_(bed) {}
  TW::RH::Engine::Tasks::Task<SL::SpawnSystem::ISpawnableEnemy*> TakeAsync(const std::string& id,
                                                                           Vector3 position,
                                                                           float multiplier) override {
    spawns.push_back({id, position, multiplier});
    co_return &bed_.Spawn(position);
  }
  void ClearCache() override {}

  struct Spawned {
    std::string id;
    Vector3 position;
    float multiplier;
  };
  std::vector<Spawned> spawns;

 private:
  EnemyBed& bed_;
};

// The battle with an enemies manager set up for the hero.
class ManagerBed : public EnemyBed {
 public:
  explicit ManagerBed(const RunnersMaker& makeRunners = nullptr) : EnemyBed(makeRunners) {
    state = NewSpawnState(scene);
    scene.services.AddInstance(state);
    scene.services.AddInstance<::TamberWorks::IEnemyViewSource>(views);
    scene.Install();
    manager = En::EnemiesManager::Instance();
    manager->Initialize(*view);
    // Only what a test spawns is on the scene: the chapter's own points stay out.
    std::vector<SL::SpawnSystem::EnemySpawnPoint*> points;
    scene.world.FindObjectsOfType(points);
    for (SL::SpawnSystem::EnemySpawnPoint* point : points) manager->RemoveSpawnPoint(*point);
  }
  // A monster spawned through the manager and listed by it.
  En::EnemyController& Registered(const Vector3& position) {
    auto task = manager->SpawnAsync("mob_a", position, 1.0f);
    for (int frame = 0; frame < 10 && !task.IsDone(); ++frame) scene.loop.Step();
    En::EnemyController* enemy = task.Result();
    if (enemy == nullptr) throw std::runtime_error("the manager spawned nothing");
    return *enemy;
  }
  static En::EnemySettings& Settings(En::EnemyController& enemy) {
    return const_cast<En::EnemySettings&>(enemy.EnemySetting());
  }

  std::shared_ptr<TW::RH::EnemySpawnStateManager> state;
  std::shared_ptr<BedViews> views = std::make_shared<BedViews>(*this);
  En::EnemiesManager* manager = nullptr;
};

}  // namespace TW::RH::Tests::Enemies
