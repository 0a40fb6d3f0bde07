// `EnemiesManager`: the battle scene's one entry to its enemies. It answers who to shoot at (the hero,
// his pets and the patrolmen ask), splits dying enemies into their children, calls minions on summon
// requests, and when the hero dies stops, pauses, heals and clears every enemy, releasing them when he
// rises. The registered views and the spawning belong to the spawn manager it makes at set-up.
#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "Common/Events/EventManager.h"
#include "Common/Json/JsonFields.h"
#include "Common/Math/Vector.h"
#include "Common/Signal.h"
#include "CoreLogic/BattleLogic/HitInfo.h"
#include "Engine/Object.h"
#include "Engine/Tasks/Task.h"
#include "ScenicLogic/Battle/Entities/Enemies/EnemyController.h"
#include "ScenicLogic/Battle/Player/PlayerCompanions.h"
#include "ScenicLogic/Battle/WorldEvents.h"
#include "ScenicLogic/Injection/SceneSingletone.h"
#include "ScenicLogic/TamberWorks/EnemyTargetSelector.h"

namespace TW::RH::ScenicLogic::Battle::Entities::Enemies {

class EnemiesManager;

// What the enemies manager asks of the spawn manager, which owns the registered views (in the order
// they registered; a view leaves when it dies or is disabled) and the spawn points.
class IEnemySpawnManager {
 public:
  virtual ~IEnemySpawnManager() = default;
  [[nodiscard]] virtual std::span<EnemyController* const> Controllers() const = 0;
  // A view from the pool "Enemies" at `position`, bound to a new enemy of the stats multiplier, started
  // and registered.
  virtual Engine::Tasks::Task<EnemyController*> SpawnAsync(const std::string& id,
                                                           TW::RH::Common::Vector3 position,
                                                           float multiplier) = 0;
  // Once per frame with the hero's position.
  virtual void Update(const TW::RH::Common::Vector3& heroPosition) = 0;
  // Every registered view dies at once; the list empties.
  virtual void ClearEnemies() = 0;
};

// Offered by the battle as a service: the spawn manager of one set-up.
class IEnemySpawnManagerFactory {
 public:
  virtual ~IEnemySpawnManagerFactory() = default;
  [[nodiscard]] virtual std::unique_ptr<IEnemySpawnManager> Create(EnemiesManager& manager) = 0;
};

using EnemyTargetSelector = ::TamberWorks::BasicEnemyTargetSelector<EnemyController>;

class EnemiesManager final : public Injection::SceneSingletone<EnemiesManager>,
                             public Player::IEnemiesManager {
 public:
  static constexpr std::string_view kFullTypeName =
      "TW.RH.ScenicLogic.Battle.Entities.Enemies.EnemiesManager";
  // How far a split child lands from its parent, in units on the ground.
  static constexpr float kDivideRadius = 0.5f;

  static const auto& JsonFields() {
    using namespace TW::RH::Common::Json;
    static const auto fields = MakeFields<EnemiesManager>();
    return fields;
  }

  EnemiesManager();
  ~EnemiesManager() override;

  // True between a set-up and the manager's end.
  [[nodiscard]] static bool IsInitialized() { return isInitialized_; }

  // A new spawn manager (from the battle's spawn manager factory) and target selector, bound to `hero`;
  // a second set-up replaces both.
  void Initialize(Player::PlayerController& hero) override;
  // The nearest enemy in sight within `range` of `position`; none before the set-up.
  [[nodiscard]] Characters::CharacterController* GetClosestEnemy(const TW::RH::Common::Vector3& position,
                                                                 float range) override;
  [[nodiscard]] EnemyController* GetClosestEnemyView(const TW::RH::Common::Vector3& position, float range);
  // The registered views; empty before the set-up.
  [[nodiscard]] std::span<EnemyController* const> Enemies() const;

  [[nodiscard]] Engine::Tasks::Task<EnemyController*> SpawnAsync(const std::string& id,
                                                                 TW::RH::Common::Vector3 position,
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

  inline static bool isInitialized_ = false;

  std::shared_ptr<CoreLogic::Events::EventManager> eventManager_;
  std::shared_ptr<IEnemySpawnManagerFactory> spawnManagers_;
  std::unique_ptr<IEnemySpawnManager> enemySpawnManager_;
  std::unique_ptr<EnemyTargetSelector> closestTargetSelector_;
  Engine::Handle<Player::PlayerController> playerController_;
  TW::RH::Common::Connection diedConnection_;
  TW::RH::Common::Connection risenConnection_;
  bool summonSubscribed_ = false;
};

}  // namespace TW::RH::ScenicLogic::Battle::Entities::Enemies
