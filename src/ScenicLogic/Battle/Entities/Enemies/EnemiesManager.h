// `EnemiesManager`: the battle scene's one entry to its enemies. It answers who to shoot at (the hero,
// his pets and the patrolmen ask), splits dying enemies into their children, calls minions on summon
// requests, and when the hero dies stops, pauses, heals and clears every enemy, releasing them when he
// rises. The registered views and the spawning belong to the spawn manager it makes at set-up; spawn
// points register through it.
#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "Common/Events/EventManager.h"
#include "Common/Json/Fields.h"
#include "Common/Math/Vector.h"
#include "Common/Signal.h"
#include "CoreLogic/BattleLogic/HitInfo.h"
#include "Engine/Object.h"
#include "Engine/Tasks/Task.h"
#include "ScenicLogic/Battle/Entities/Enemies/EnemyController.h"
#include "ScenicLogic/Battle/Player/PlayerCompanions.h"
#include "ScenicLogic/Battle/WorldEvents.h"
#include "ScenicLogic/Injection/SceneSingletone.h"
#include "ScenicLogic/SpawnSystem/IEnemySpawnRegistry.h"
#include "ScenicLogic/TamberWorks/EnemySpawnManager.h"
#include "ScenicLogic/TamberWorks/EnemyTargetSelector.h"

namespace TW::RH::CoreLogic::BattleLogic {
class BattleManager;
}
namespace TW::RH::CoreLogic::AssetBundles {
class AssetBundlesLoader;
}
namespace TW::RH::Engine {
class Resources;
class SceneLoader;
}  // namespace TW::RH::Engine
namespace TW::RH::Engine::Ui {
class UiSystem;
}
namespace TW::RH::ScenicLogic::Common::Pooling {
struct PoolServices;
}

namespace TW::RH::ScenicLogic::Battle::Entities::Enemies {

using EnemyTargetSelector = ::TamberWorks::BasicEnemyTargetSelector<EnemyController>;

class EnemiesManager final : public Injection::SceneSingletone<EnemiesManager>,
                             public Player::IEnemiesManager,
                             public SpawnSystem::IEnemySpawnRegistry {
 public:
  static constexpr std::string_view kFullTypeName =
      "TW.RH.ScenicLogic.Battle.Entities.Enemies.EnemiesManager";
  // How far a split child lands from its parent, in units on the ground.
  static constexpr float kDivideRadius = 0.5f;

  // Keys: ScenicLogic/Battle/Entities/Enemies/EnemiesFields.cpp
  static const Json::Fields<EnemiesManager>& JsonFields();

  EnemiesManager();
  ~EnemiesManager() override;

  // True between a set-up and the manager's end.
  [[nodiscard]] static bool IsInitialized() { return isInitialized_; }

  // The bus, the battle session, the spawn state, the content and frame services, and the view source
  // when one is offered.
  void InjectServices(CoreLogic::Container::IServiceProvider& provider) override;
  // A new spawn manager and target selector, bound to `hero`; a second set-up replaces both. The
  // services are taken again first, so a set-up after a service appeared uses it. The enemies come
  // from the pool "Enemies" bound to the battle's enemy factory, unless a view source is offered as a
  // service. Without the spawn state or the content services no enemy spawns (logged).
  void Initialize(Player::PlayerController& hero) override;
  // The nearest enemy in sight within `range` of `position`; none before the set-up.
  [[nodiscard]] Characters::CharacterController* GetClosestEnemy(const Vector3& position,
                                                                 float range) override;
  [[nodiscard]] EnemyController* GetClosestEnemyView(const Vector3& position, float range);
  // The registered views; empty before the set-up.
  [[nodiscard]] std::span<EnemyController* const> Enemies();
  // None before the set-up.
  [[nodiscard]] ::TamberWorks::EnemySpawnManager* SpawnManager() const { return enemySpawnManager_.get(); }

  // Before the set-up a point is not taken (it registers when the set-up is announced).
  void AddSpawnPoint(SpawnSystem::EnemySpawnPoint& point) override;
  void RemoveSpawnPoint(SpawnSystem::EnemySpawnPoint& point) override;
  // The spawn effect at `position`, not awaited.
  void SpawnEffectOnSpawn(Vector3 position);

  [[nodiscard]] Engine::Tasks::Task<EnemyController*> SpawnAsync(const std::string& id, Vector3 position,
                                                                 float multiplier);
  // Splits a dying enemy whose settings divide into their children, in list order, one after another.
  Engine::Tasks::Task<> TryToDivide(EnemyController& enemy);
  void ToggleFreeze(bool state);
  void StopMovement();
  void RemoveEffectsFromEnemies();
  void SetFullHealthToAllEnemy();

  void Update() override;

 protected:
  void Unsubscribe() override;

 private:
  void OnPlayerDied(CoreLogic::BattleLogic::HitType type, const CoreLogic::BattleLogic::HitInfo& hit);
  void OnPlayerRisen();
  void OnSummonEnemy(const SummonMonsterEvent& event);
  void Release();
  [[nodiscard]] std::unique_ptr<::TamberWorks::EnemySpawnManager> MakeSpawnManager();

  inline static bool isInitialized_ = false;

  std::shared_ptr<CoreLogic::Events::EventManager> eventManager_;
  std::shared_ptr<CoreLogic::BattleLogic::BattleManager> battle_;
  std::shared_ptr<TW::RH::EnemySpawnStateManager> spawnState_;
  std::shared_ptr<Engine::SceneLoader> sceneLoader_;
  std::shared_ptr<Engine::Resources> resources_;
  std::shared_ptr<Engine::Tasks::TaskScheduler> scheduler_;
  std::shared_ptr<Engine::Log> log_;
  std::shared_ptr<Engine::Ui::UiSystem> ui_;
  std::shared_ptr<const Common::Pooling::PoolServices> pools_;
  std::shared_ptr<CoreLogic::AssetBundles::AssetBundlesLoader> bundles_;
  std::shared_ptr<::TamberWorks::IEnemyViewSource> views_;
  std::unique_ptr<::TamberWorks::EnemySpawnManager> enemySpawnManager_;
  // The spawn manager's list as views, rebuilt when that list changes.
  std::vector<EnemyController*> enemies_;
  uint64_t enemiesVersion_ = 0;
  std::unique_ptr<EnemyTargetSelector> closestTargetSelector_;
  Engine::Handle<Player::PlayerController> playerController_;
  Connection diedConnection_;
  Connection risenConnection_;
  bool summonSubscribed_ = false;
};

}  // namespace TW::RH::ScenicLogic::Battle::Entities::Enemies
