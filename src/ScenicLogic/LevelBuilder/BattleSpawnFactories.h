// The factories of the battle's pooled objects that come from its asset table: projectiles, effect
// visuals and loot. Each looks the id up in the table (which gives the template that id) and makes a copy
// of the template.
#pragma once

#include <memory>
#include <stdexcept>
#include <string>

#include "Engine/GameObject.h"
#include "Engine/Log.h"
#include "Engine/SceneLoader.h"
#include "Engine/Tasks/Task.h"
#include "Engine/Tasks/TaskScheduler.h"
#include "ScenicLogic/Battle/Loot/LootControllers.h"
#include "ScenicLogic/Battle/Shooting/ProjectileController.h"
#include "ScenicLogic/Common/Pooling/IIdentifiableSpawnFactory.h"
#include "ScenicLogic/GameResources/CommonResources.h"
#include "ScenicLogic/LevelBuilder/BattleAssetItem.h"
#include "ScenicLogic/LevelBuilder/TemplateCopies.h"

namespace TW::RH::ScenicLogic::LevelBuilder {

// What the table-based factories share: the table, the scene loader that copies templates, the scheduler
// and the log.
struct BattleSpawnServices {
  std::shared_ptr<GameResources::BattleCommonResources> resources;
  Engine::SceneLoader* sceneLoader = nullptr;
  Engine::Tasks::TaskScheduler* scheduler = nullptr;
  Engine::Log* log = nullptr;
};

class ProjectileSpawnFactory final
    : public Common::Pooling::IIdentifiableSpawnFactory<Battle::Shooting::ProjectileController>,
      public Common::Pooling::IIdentifiableSceneBehaviourSpawnFactory<
          Battle::Shooting::ProjectileController> {
 public:
  using Projectile = Battle::Shooting::ProjectileController;

  explicit ProjectileSpawnFactory(BattleSpawnServices services) : services_(std::move(services)) {}

  // Throws std::runtime_error with the id as its message when the table lacks it; none when its template
  // carries no projectile. The copy is named after the id.
  [[nodiscard]] std::shared_ptr<Projectile> Spawn(const std::string& id) override {
    return Make(id, {}, false);
  }
  // The same at the point's position with no rotation, not parented; a template without a projectile
  // throws "No projectile <id>".
  [[nodiscard]] std::shared_ptr<Projectile> Spawn(const std::string& id,
                                                  const Common::Pooling::SpawnPoint& point) override {
    return Make(id, CopyPlace{point.position, nullptr}, true);
  }
  // On the next frame.
  [[nodiscard]] Engine::Tasks::Task<std::shared_ptr<Projectile>> SpawnAsync(const std::string& id) override {
    return SpawnNextFrame(id);
  }

 private:
  // Holds its own copy of the id across the wait.
  Engine::Tasks::Task<std::shared_ptr<Projectile>> SpawnNextFrame(std::string id) {
    co_await services_.scheduler->NextFrame();
    co_return Spawn(id);
  }
  std::shared_ptr<Projectile> Make(const std::string& id, const CopyPlace& place, bool required) {
    GameResources::BattleAssetTemplate asset;
    if (!services_.resources->TryGetItemById(id, asset)) throw std::runtime_error(id);
    const Engine::Template* source = services_.sceneLoader->LoadTemplate(asset.templatePath);
    auto copy = source ? CopyWith<Projectile>(*services_.sceneLoader, *source, place) : nullptr;
    if (!copy) {
      if (required) throw std::runtime_error("No projectile " + id);
      return nullptr;
    }
    copy->GetGameObject().SetName(id);
    return copy;
  }

  BattleSpawnServices services_;
};

// Copies of the battle's asset objects that carry a T (a BattleAssetItem or a kind of one); a copy carries
// the id it was asked for.
template <class T = BattleAssetItem>
class BattleAssetItemsSpawnFactory : public Common::Pooling::IIdentifiableSpawnFactory<T>,
                                     public Common::Pooling::IIdentifiableSceneBehaviourSpawnFactory<T> {
  static_assert(std::is_base_of_v<BattleAssetItem, T>, "battle asset objects carry a BattleAssetItem");

 public:
  explicit BattleAssetItemsSpawnFactory(BattleSpawnServices services) : services_(std::move(services)) {}

  // None, with an error in the log, for an id the table lacks or whose template carries no T.
  [[nodiscard]] std::shared_ptr<T> Spawn(const std::string& id) override { return Make(id, {}); }
  // The same at the point's position with no rotation, not parented.
  [[nodiscard]] std::shared_ptr<T> Spawn(const std::string& id,
                                         const Common::Pooling::SpawnPoint& point) override {
    return Make(id, CopyPlace{point.position, nullptr});
  }
  // On the next frame.
  [[nodiscard]] Engine::Tasks::Task<std::shared_ptr<T>> SpawnAsync(const std::string& id) override {
    return SpawnNextFrame(id);
  }

 private:
  // Holds its own copy of the id across the wait.
  Engine::Tasks::Task<std::shared_ptr<T>> SpawnNextFrame(std::string id) {
    co_await services_.scheduler->NextFrame();
    co_return Spawn(id);
  }
  std::shared_ptr<T> Make(const std::string& id, const CopyPlace& place) {
    GameResources::BattleAssetTemplate asset;
    const Engine::Template* source = nullptr;
    if (services_.resources->TryGetItemById(id, asset))
      source = services_.sceneLoader->LoadTemplate(asset.templatePath);
    auto copy = source ? CopyWith<T>(*services_.sceneLoader, *source, place) : nullptr;
    if (!copy) {
      if (services_.log) services_.log->Error("Не найден эффект: " + id);
      return nullptr;
    }
    copy->SetId(asset.Id);
    return copy;
  }

  BattleSpawnServices services_;
};

// The loot particles of the "Loot" pools; each copy's id names the loot it stands for.
class ParticleLootSpawnFactory final
    : public BattleAssetItemsSpawnFactory<Battle::Loot::ParticleLootController> {
 public:
  using BattleAssetItemsSpawnFactory::BattleAssetItemsSpawnFactory;
};

}  // namespace TW::RH::ScenicLogic::LevelBuilder
