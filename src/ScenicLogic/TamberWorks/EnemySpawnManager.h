// Brings the world's enemies onto the scene near the hero and takes them away when he has walked off.
// Registered spawn points spawn their enemy when the hero comes within 48 units (with the spawn effect
// after a death); a point's enemy is removed silently once it and all its split children are beyond
// 58 units; a killed enemy's point records the death in the saved spawn state and waits for its
// respawn moment. Enemies are also spawned by kind on request (splits, summons, game modes).
//
// The owner (the enemies manager) calls Update every rendered frame; the cycle works on even frames
// only, starts at most one spawn from a point at a time and removes at most one enemy per pass.
// Distances are full 3D distances, compared as squares.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Common/Math/Vector.h"
#include "Common/OrderedMap.h"
#include "Common/Signal.h"
#include "Engine/Object.h"
#include "Engine/Tasks/Cancellation.h"
#include "Engine/Tasks/Task.h"
#include "ScenicLogic/Common/InterfaceHandle.h"
#include "ScenicLogic/SpawnSystem/EnemySpawnPoint.h"
#include "ScenicLogic/SpawnSystem/ISpawnableEnemy.h"

namespace TW::RH {
class EnemySpawnStateManager;
}
namespace TW::RH::Engine {
class Log;
class Time;
}  // namespace TW::RH::Engine
namespace TW::RH::Engine::Rendering {
class SceneCamera;
}
namespace TW::RH::Engine::Tasks {
class TaskScheduler;
}
namespace TW::RH::ScenicLogic::Battle::EnvironmentEffect {
class IEnvironmentEffectMetaController;
}

namespace TamberWorks {

// The pool side of spawning by kind: a view of kind `id` from the enemy pool, placed at `position`,
// bound to a new rules-side enemy of that strength `multiplier` and running. A failure after the view
// was taken returns the view to its pool before it is reported.
class IEnemyViewSource {
 public:
  virtual ~IEnemyViewSource() = default;
  virtual TW::RH::Engine::Tasks::Task<TW::RH::ScenicLogic::SpawnSystem::ISpawnableEnemy*> TakeAsync(
      const std::string& id, TW::RH::Common::Vector3 position, float multiplier) = 0;
  // Forgets the loaded enemy assets.
  virtual void ClearCache() = 0;
};

struct EnemySpawnServices {
  std::shared_ptr<TW::RH::EnemySpawnStateManager> State;
  std::shared_ptr<IEnemyViewSource> Views;
  // The frame loop's scheduler and clock; both must outlive the manager.
  TW::RH::Engine::Tasks::TaskScheduler* Scheduler = nullptr;
  const TW::RH::Engine::Time* Time = nullptr;
  // May be none: the log lines are dropped.
  TW::RH::Engine::Log* Log = nullptr;
  // May be none: the spawn effect then always plays.
  TW::RH::Engine::Handle<TW::RH::Engine::Rendering::SceneCamera> Camera;
  TW::RH::Common::Vector2 ScreenSize{0.0f, 0.0f};
  // May be none: no spawn effect is shown.
  TW::RH::ScenicLogic::Battle::EnvironmentEffect::IEnvironmentEffectMetaController* Effects = nullptr;
  // Started (not awaited) when an enemy spawned here dies: its split into children. May be empty.
  std::function<void(TW::RH::ScenicLogic::SpawnSystem::ISpawnableEnemy&)> TryToDivide;
};

class EnemySpawnManager {
 public:
  using EnemySpawnPoint = TW::RH::ScenicLogic::SpawnSystem::EnemySpawnPoint;
  using ISpawnableEnemy = TW::RH::ScenicLogic::SpawnSystem::ISpawnableEnemy;
  using EnemyHandle = TW::RH::ScenicLogic::Common::InterfaceHandle<ISpawnableEnemy>;

  static constexpr float DistanceForActivateSpawnPoint = 48.0f;
  static constexpr float DistanceForEnemyDeactivate = 58.0f;
  static constexpr int64_t FramesToUpdateSpawnPoints = 2;
  static constexpr int64_t SecondsToMillisecondsConversionValue = 1000;
  static constexpr std::string_view SpawnEffect = "[FX]_EnemySpawn";
  static constexpr std::string_view MissingPointWarning =
      "Spawn point is NULL, can't add it to pending spawns";
  static constexpr std::string_view RespawnLogPrefix = "Adding spawn point in TryRespawn function: ";

  // `services.State`, `Views`, `Scheduler` and `Time` must be given.
  explicit EnemySpawnManager(EnemySpawnServices services);
  ~EnemySpawnManager();
  EnemySpawnManager(const EnemySpawnManager&) = delete;
  EnemySpawnManager& operator=(const EnemySpawnManager&) = delete;

  // Every enemy spawned here that has neither died nor been removed, in spawn order.
  [[nodiscard]] const std::vector<EnemyHandle>& Controllers() const { return controllers_; }

  // A point whose saved death is still running waits for its respawn moment; any other becomes idle.
  void AddSpawnPoint(EnemySpawnPoint& point);
  // Forgets the point and silently removes its enemy.
  void RemoveSpawnPoint(EnemySpawnPoint& point);
  // One pass of the spawn cycle, on even frames.
  void Update(TW::RH::Common::Vector3 heroPosition);

  // An enemy of kind `id` at `position`; fails as the view source fails.
  TW::RH::Engine::Tasks::Task<ISpawnableEnemy*> SpawnAsync(std::string id, TW::RH::Common::Vector3 position,
                                                           float multiplier);
  // The point's enemy; none for a spent once-only point (or a point destroyed meanwhile).
  TW::RH::Engine::Tasks::Task<ISpawnableEnemy*> SpawnAsync(EnemySpawnPoint& sp);
  // "[FX]_EnemySpawn" at the position, unless the main camera sees the place off screen.
  TW::RH::Engine::Tasks::Task<> PlaySpawnEffectAsync(TW::RH::Common::Vector3 spawnPosition);
  // Kills every listed enemy and empties the list; the points stay registered.
  void ClearEnemies();

  // Points waiting for their respawn, by respawn moment (game-clock milliseconds).
  [[nodiscard]] const std::map<int64_t, TW::RH::Engine::Handle<EnemySpawnPoint>>& PendingRespawns() const {
    return pendingRespawnPoints_;
  }
  // Whether the point is idle or spawned (registered and not waiting).
  [[nodiscard]] bool IsActivePoint(const EnemySpawnPoint& point) const {
    return spawnPoints_.contains(point.InstanceId());
  }

 private:
  using PointSet = TW::RH::Common::OrderedMap<int64_t, TW::RH::Engine::Handle<EnemySpawnPoint>>;

  void TryRespawn();
  void AddPendingSpawn(TW::RH::Common::Vector3 heroPosition);
  void AddPendingDisabledPoints(TW::RH::Common::Vector3 heroPosition);
  void DisableSpawnPoints();
  TW::RH::Engine::Tasks::Task<> SpawnAsync();
  void AddPendingRespawn(EnemySpawnPoint& point, int64_t respawnTimeMs);
  void InsertRespawn(int64_t key, EnemySpawnPoint& point);
  void ClearSpawnPoint(EnemySpawnPoint* point);
  void RemoveSpawnPointFromList(EnemySpawnPoint& point);
  void OnPointEnemyDied(EnemySpawnPoint& point, ISpawnableEnemy& enemy, int64_t respawnTimeMs);
  void RemoveController(const ISpawnableEnemy* enemy);
  void LogInfo(std::string_view text) const;
  void LogWarning(std::string_view text) const;
  [[nodiscard]] int64_t Now() const;

  EnemySpawnServices services_;
  bool processingSpawn_ = false;
  PointSet spawnPoints_;
  PointSet pendingDisablePoints_;
  PointSet pendingSpawns_;
  std::map<int64_t, TW::RH::Engine::Handle<EnemySpawnPoint>> pendingRespawnPoints_;
  std::vector<EnemyHandle> controllers_;
  // The death and removal handlers of each listed enemy.
  TW::RH::Common::OrderedMap<const ISpawnableEnemy*,
                             std::pair<TW::RH::Common::Connection, TW::RH::Common::Connection>>
      controllerConnections_;
  std::vector<std::pair<int64_t, TW::RH::Engine::Handle<EnemySpawnPoint>>> removed_;
  // Ends the awaits of spawns in flight when the manager goes.
  TW::RH::Engine::Tasks::CancellationSource lifetime_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace TamberWorks
