// The battle of the enemy bed with its enemies manager set up for the hero over a spawn manager that
// spawns the bed's monster for every id.
#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "EnemyBed.h"
#include "ScenicLogic/Battle/Entities/Enemies/EnemiesManager.h"

namespace TW::RH::Tests::Enemies {

// A spawn manager over the bed's pool: every id spawns the bed's monster, and registers it.
class BedSpawnManager final : public En::IEnemySpawnManager {
 public:
  explicit BedSpawnManager(EnemyBed& bed) : bed_(bed) {}
  std::span<En::EnemyController* const> Controllers() const override { return views; }
  TW::RH::Engine::Tasks::Task<En::EnemyController*> SpawnAsync(const std::string& id, Vector3 position,
                                                               float multiplier) override {
    spawns.push_back({id, position, multiplier});
    En::EnemyController& view = bed_.Spawn(position);
    views.push_back(&view);
    co_return &view;
  }
  void Update(const Vector3&) override {}
  void ClearEnemies() override { views.clear(); }

  struct Spawned {
    std::string id;
    Vector3 position;
    float multiplier;
  };
  std::vector<En::EnemyController*> views;
  std::vector<Spawned> spawns;

 private:
  EnemyBed& bed_;
};

class BedSpawnManagers final : public En::IEnemySpawnManagerFactory {
 public:
  explicit BedSpawnManagers(EnemyBed& bed) : bed_(bed) {}
  std::unique_ptr<En::IEnemySpawnManager> Create(En::EnemiesManager&) override {
    auto made = std::make_unique<BedSpawnManager>(bed_);
    last = made.get();
    return made;
  }
  BedSpawnManager* last = nullptr;

 private:
  EnemyBed& bed_;
};

// The battle with an enemies manager set up for the hero.
class ManagerBed : public EnemyBed {
 public:
  ManagerBed() {
    scene.services.AddInstance<En::IEnemySpawnManagerFactory>(spawners);
    scene.Install();
    manager = En::EnemiesManager::Instance();
    manager->Initialize(*view);
  }
  En::EnemyController& Registered(const Vector3& position, float maxHp = 100.0f) {
    En::EnemyController& enemy = Spawn(position, maxHp);
    spawners->last->views.push_back(&enemy);
    return enemy;
  }
  static En::EnemySettings& Settings(En::EnemyController& enemy) {
    return const_cast<En::EnemySettings&>(enemy.EnemySetting());
  }

  std::shared_ptr<BedSpawnManagers> spawners = std::make_shared<BedSpawnManagers>(*this);
  En::EnemiesManager* manager = nullptr;
};

}  // namespace TW::RH::Tests::Enemies
