/*
 * Moves spawn points between an active set and a respawn queue, and keeps a list of the living
 * enemies. Update drives the cycle: due points rejoin the active set, near ones enter a spawn
 * queue, far ones a removal queue, and at most one entry of each queue is acted on. A death sends
 * its point back to the respawn queue through the handlers connected at the spawn. The SpawnAsync
 * coroutines can outlast the manager, so they copy alive_ before they wait, to learn afterwards
 * whether members may still be touched.
 */
#include "ScenicLogic/TamberWorks/EnemySpawnManager.h"

#include <algorithm>
#include <exception>
#include <stdexcept>

#include "Engine/Log.h"
#include "Engine/Rendering/SceneCamera.h"
#include "Engine/Tasks/TaskScheduler.h"
#include "Engine/Time.h"
#include "ScenicLogic/Battle/EnvironmentEffect/IEnvironmentEffectMetaController.h"
#include "ScenicLogic/SpawnSystem/EnemySpawnStateManager.h"

namespace TamberWorks {

namespace {

using TW::RH::Common::Vector3;

float SquaredDistance(Vector3 a, Vector3 b) {
  const Vector3 d = a - b;
  return d.x * d.x + d.y * d.y + d.z * d.z;
}

// The squares are 2304 and 3364. In the band between them nothing is spawned or removed, so a hero
// pacing around the 48 unit line does not make an enemy come and go.
constexpr float kActivateSquared =
    EnemySpawnManager::DistanceForActivateSpawnPoint * EnemySpawnManager::DistanceForActivateSpawnPoint;
constexpr float kDeactivateSquared =
    EnemySpawnManager::DistanceForEnemyDeactivate * EnemySpawnManager::DistanceForEnemyDeactivate;

// Milliseconds add as timestamps do: wrapping, never undefined.
int64_t WrappingAdd(int64_t a, int64_t b) {
  using TW::RH::CoreLogic::TimeManagement::Timestamp;
  return (Timestamp(a) + Timestamp(b)).value;
}

}  // namespace

EnemySpawnManager::EnemySpawnManager(EnemySpawnServices services) : services_(std::move(services)) {
  // Checked once here, because the methods below use these four without a null test. The test
  // reads services_, as the parameter has already been moved from.
  if (!services_.State || !services_.Views || !services_.Scheduler || !services_.Time)
    throw std::invalid_argument(
        "EnemySpawnManager needs the spawn state, the views, the scheduler and the clock");
}

// The flag drops before the cancellation, so a coroutine that Cancel resumes already finds the
// manager gone.
EnemySpawnManager::~EnemySpawnManager() {
  *alive_ = false;
  lifetime_.Cancel();
}

// Respawn moments are compared on the spawn state's clock, the one saved death times belong to;
// services_.Time only supplies frame numbers.
int64_t EnemySpawnManager::Now() const {
  return services_.State->GetCurrentTime();
}

void EnemySpawnManager::LogInfo(std::string_view text) const {
  if (services_.Log) services_.Log->Info(text);
}

void EnemySpawnManager::LogWarning(std::string_view text) const {
  if (services_.Log) services_.Log->Warning(text);
}

// The map holds one point per millisecond and emplace would drop a second one, so a taken key
// moves on: with 5000 and 5001 in use, a third point due at 5000 is stored at 5002.
void EnemySpawnManager::InsertRespawn(int64_t key, EnemySpawnPoint& point) {
  while (pendingRespawnPoints_.contains(key)) key = WrappingAdd(key, 1);
  pendingRespawnPoints_.emplace(key, TW::RH::Engine::Handle<EnemySpawnPoint>(point));
}

void EnemySpawnManager::AddSpawnPoint(EnemySpawnPoint& point) {
  const int64_t deathTime = services_.State->TryGetDeathTime(point.PointName());
  // Zero stands for no recorded death. A respawn moment already past is queued all the same, and
  // the next TryRespawn moves the point to the active set.
  if (deathTime != 0) {
    // The queue is keyed by moment, so only a scan by address tells whether the point is already
    // waiting.
    const bool waiting = std::any_of(pendingRespawnPoints_.begin(), pendingRespawnPoints_.end(),
                                     [&point](const auto& entry) { return entry.second.Get() == &point; });
    if (!waiting) {
      InsertRespawn(
          TW::RH::EnemySpawnStateManager::RespawnMoment(deathTime, point.SavedDeathRespawnTimeInSec()),
          point);
    }
    return;
  }
  if (!spawnPoints_.contains(point.InstanceId()))
    spawnPoints_.insert_or_assign(point.InstanceId(), TW::RH::Engine::Handle<EnemySpawnPoint>(point));
}

void EnemySpawnManager::RemoveSpawnPointFromList(EnemySpawnPoint& point) {
  if (spawnPoints_.erase(point.InstanceId())) return;
  for (auto it = pendingRespawnPoints_.begin(); it != pendingRespawnPoints_.end(); ++it) {
    if (it->second.Get() == &point) {
      pendingRespawnPoints_.erase(it);
      return;
    }
  }
}

void EnemySpawnManager::RemoveSpawnPoint(EnemySpawnPoint& point) {
  RemoveSpawnPointFromList(point);
  // The ids leave both work queues too, or a later pass would still act on a point that is no
  // longer registered.
  pendingSpawns_.erase(point.InstanceId());
  pendingDisablePoints_.erase(point.InstanceId());
  ClearSpawnPoint(&point);
}

void EnemySpawnManager::RemoveController(const ISpawnableEnemy* enemy) {
  const auto it = std::find_if(controllers_.begin(), controllers_.end(),
                               [enemy](const EnemyHandle& handle) { return handle.Get() == enemy; });
  if (it != controllers_.end()) {
    controllers_.erase(it);
    ++controllersVersion_;
  }
  controllerConnections_.erase(enemy);
}

// The point is detached before the enemy is disabled. Its SpawnDisabled handler calls this method
// again, and with the connections cleared and the enemy set to null such a call finds nothing left
// to do.
void EnemySpawnManager::ClearSpawnPoint(EnemySpawnPoint* point) {
  if (point == nullptr) return;
  ISpawnableEnemy* enemy = point->SpawnedEnemy();
  point->SetIsSpawned(false);
  point->SetSpawnedEnemy(nullptr);
  point->ClearEnemyConnections();
  // A point waiting for its respawn has no enemy; resetting its state is then all that is needed.
  if (enemy == nullptr) return;
  enemy->DisableAndReturnToPool();
  for (ISpawnableEnemy* child : enemy->LiveDividedEnemies()) {
    child->DisableAndReturnToPool();
    RemoveController(child);
  }
  enemy->ClearDividedEnemies();
  RemoveController(enemy);
}

void EnemySpawnManager::Update(TW::RH::Common::Vector3 heroPosition) {
  if (services_.Time->FrameCount() % FramesToUpdateSpawnPoints != 0) return;
  // Respawns come first, so a point that falls due can be queued and started within the same pass.
  TryRespawn();
  AddPendingSpawn(heroPosition);
  AddPendingDisabledPoints(heroPosition);
  TW::RH::Engine::Tasks::Forget(SpawnAsync());
  DisableSpawnPoints();
}

// Keys are sorted, so the first future one ends the scan, and a key equal to the current time is
// due. At 5001, keys 5000 and 5001 are taken and 9000 stays. Entries are collected first because
// erasing inside the loop would invalidate its iterator.
void EnemySpawnManager::TryRespawn() {
  removed_.clear();
  for (const auto& [key, point] : pendingRespawnPoints_) {
    if (key > Now()) break;
    removed_.emplace_back(key, point);
  }
  for (const auto& [key, handle] : removed_) {
    pendingRespawnPoints_.erase(key);
    EnemySpawnPoint* point = handle.Get();
    if (point == nullptr) continue;
    LogInfo(std::string(RespawnLogPrefix) + point->PointName());
    spawnPoints_.insert_or_assign(point->InstanceId(), handle);
  }
}

void EnemySpawnManager::AddPendingSpawn(TW::RH::Common::Vector3 heroPosition) {
  for (const auto& [id, handle] : spawnPoints_) {
    EnemySpawnPoint* point = handle.Get();
    if (point == nullptr) {
      LogWarning(MissingPointWarning);
      continue;
    }
    // The flag is already set while a spawn is still in progress, which keeps such a point from
    // being queued twice.
    if (point->IsSpawned()) continue;
    if (SquaredDistance(point->Position(), heroPosition) <= kActivateSquared && !pendingSpawns_.contains(id))
      pendingSpawns_.insert_or_assign(id, handle);
  }
}

// Measures from the enemy and its children, not from the point. A single child at 57 units (3249,
// not above 3364) keeps the whole family on the scene.
void EnemySpawnManager::AddPendingDisabledPoints(TW::RH::Common::Vector3 heroPosition) {
  for (const auto& [id, handle] : spawnPoints_) {
    EnemySpawnPoint* point = handle.Get();
    if (point == nullptr) continue;
    ISpawnableEnemy* enemy = point->SpawnedEnemy();
    if (enemy == nullptr || SquaredDistance(enemy->SpawnPosition(), heroPosition) <= kDeactivateSquared)
      continue;
    const auto children = enemy->LiveDividedEnemies();
    if (std::any_of(children.begin(), children.end(), [heroPosition](const ISpawnableEnemy* child) {
          return SquaredDistance(child->SpawnPosition(), heroPosition) <= kDeactivateSquared;
        }))
      continue;
    if (!pendingDisablePoints_.contains(id)) pendingDisablePoints_.insert_or_assign(id, handle);
  }
}

void EnemySpawnManager::DisableSpawnPoints() {
  while (!pendingDisablePoints_.empty()) {
    // Copied, not referenced: the erase below destroys the entry.
    const auto [id, handle] = *pendingDisablePoints_.begin();
    pendingDisablePoints_.erase(id);
    if (EnemySpawnPoint* point = handle.Get()) {
      ClearSpawnPoint(point);
      return;
    }
  }
}

// Entries whose point was destroyed are dropped until a live one turns up. Only then is
// processingSpawn_ raised, so an empty queue never blocks later passes.
TW::RH::Engine::Tasks::Task<> EnemySpawnManager::SpawnAsync() {
  if (processingSpawn_) co_return;
  EnemySpawnPoint* sp = nullptr;
  while (sp == nullptr && !pendingSpawns_.empty()) {
    const auto [id, handle] = *pendingSpawns_.begin();
    pendingSpawns_.erase(id);
    sp = handle.Get();
  }
  if (sp == nullptr) co_return;
  processingSpawn_ = true;
  const std::shared_ptr<bool> alive = alive_;
  std::exception_ptr failure;
  try {
    co_await SpawnAsync(*sp);
  } catch (...) {
    // Held back until the flag is lowered; otherwise one failed spawn would stop all later spawns
    // from points.
    failure = std::current_exception();
  }
  if (*alive) processingSpawn_ = false;
  if (failure) std::rethrow_exception(failure);
}

TW::RH::Engine::Tasks::Task<EnemySpawnManager::ISpawnableEnemy*> EnemySpawnManager::SpawnAsync(
    EnemySpawnPoint& sp) {
  if (sp.SingleSpawn() && services_.State->IsSingleSpawn(sp.PointName())) co_return nullptr;
  const TW::RH::Engine::Handle<EnemySpawnPoint> point(sp);
  const std::shared_ptr<bool> alive = alive_;
  // Everything needed later is copied before the first wait, since the point may be destroyed
  // meanwhile; afterwards it is reached only through the handle.
  const std::string id = sp.Id();
  const Vector3 position = sp.Position();
  const int64_t respawnTimeMs = sp.RespawnTimeInSec() * SecondsToMillisecondsConversionValue;
  const float multiplier = sp.Multiplier();
  // Set before any wait, so that AddPendingSpawn skips the point while the effect plays.
  sp.SetIsSpawned(true);
  ISpawnableEnemy* enemy = nullptr;
  try {
    if (sp.NeedRespawnEffect()) co_await PlaySpawnEffectAsync(position);
    // Thrown before services_ and lifetime_ are used again; the handler below then frees the
    // point.
    if (!*alive) throw TW::RH::Engine::Tasks::TaskCanceled();
    if (EnemySpawnPoint* live = point.Get()) live->SetNeedRespawnEffect(false);
    co_await services_.Scheduler->EndOfFrame(lifetime_.Token());
    enemy = co_await SpawnAsync(id, position, multiplier);
  } catch (const TW::RH::Engine::Tasks::TaskCanceled&) {
    // The manager went: a later one may spawn the point afresh.
    if (EnemySpawnPoint* live = point.Get()) live->SetIsSpawned(false);
    throw;
  } catch (const std::exception& error) {
    // The view, if one was taken, is back in its pool. The point tries again after its delay (at
    // least a second), so a kind that cannot be built does not take a view on every pass.
    if (EnemySpawnPoint* live = point.Get()) {
      // A respawn time of 0 gives a delay of 1000 ms here, one of 30 s gives 30000 ms.
      live->SetIsSpawned(false);
      if (*alive)
        AddPendingRespawn(*live, std::max<int64_t>(respawnTimeMs, SecondsToMillisecondsConversionValue));
    }
    if (*alive && services_.Log) services_.Log->Error(std::string("Enemy spawn failed: ") + error.what());
    throw;
  }
  EnemySpawnPoint* live = point.Get();
  if (!*alive || live == nullptr) {
    // Nobody would ever remove it.
    if (live != nullptr) live->SetIsSpawned(false);
    // With the manager alive, an enemy whose point has vanished remains in controllers_, where
    // ClearEnemies still reaches it.
    if (enemy != nullptr && !*alive) enemy->DisableAndReturnToPool();
    co_return live == nullptr ? enemy : nullptr;
  }
  // The saved death is cleared only once the new enemy exists, so a failed spawn leaves it
  // recorded.
  if (live->IsSaveRespawnState() && live->StateManager())
    live->StateManager()->ResetEnemyDeathTimeState(live->PointName());
  live->SetSpawnedEnemy(enemy);
  enemy->ClearDividedEnemies();
  // Always told: the point lets go of this view at its death or removal, so a reused view is never
  // removed through this point. Replacing the connections detaches the last life's handlers; the
  // point may outlive this manager, hence the liveness check.
  live->SetEnemyConnections(enemy->SpawnDied().Connect([this, alive, point, enemy, respawnTimeMs] {
    if (EnemySpawnPoint* p = point.Get(); p && *alive) OnPointEnemyDied(*p, *enemy, respawnTimeMs);
  }),
                            enemy->SpawnDisabled().Connect([this, alive, point] {
                              if (EnemySpawnPoint* p = point.Get(); p && *alive) ClearSpawnPoint(p);
                            }));
  // None does not mean failure: a point without a respawn time has its enemy too, but does not
  // report it.
  co_return respawnTimeMs > 0 ? enemy : nullptr;
}

void EnemySpawnManager::OnPointEnemyDied(EnemySpawnPoint& point, ISpawnableEnemy& enemy,
                                         int64_t respawnTimeMs) {
  point.SetSpawnedEnemy(nullptr);
  point.ClearEnemyConnections();
  // Without a delay the death is not tracked: the point stays spawned until it is unregistered.
  if (respawnTimeMs <= 0) return;
  point.OnEnemyDead();
  // Marked before SaveNow, so the save includes it. A once-only point is queued below like any
  // other; the test at the start of its next spawn turns it away.
  if (point.SingleSpawn()) services_.State->MarkAsSingleSpawn(point.PointName());
  // Kept at once: these deaths must not be lost if the game ends before its next save.
  if (point.SingleSpawn() || enemy.IsBoss()) services_.State->SaveNow();
  AddPendingRespawn(point, respawnTimeMs);
  // Harmless by now: the point has left the active set, so it cannot spawn before TryRespawn puts
  // it back.
  point.SetIsSpawned(false);
}

// The erase doubles as the test for registration. A death at 120000 with a 30000 ms delay is due
// at 150000.
void EnemySpawnManager::AddPendingRespawn(EnemySpawnPoint& point, int64_t respawnTimeMs) {
  // A point unregistered meanwhile is not queued.
  if (!spawnPoints_.erase(point.InstanceId())) return;
  InsertRespawn(WrappingAdd(Now(), respawnTimeMs), point);
}

TW::RH::Engine::Tasks::Task<EnemySpawnManager::ISpawnableEnemy*> EnemySpawnManager::SpawnAsync(
    std::string id, TW::RH::Common::Vector3 position, float multiplier) {
  const std::shared_ptr<bool> alive = alive_;
  // This copy keeps the view source alive during the wait, even if the manager goes.
  const std::shared_ptr<IEnemyViewSource> views = services_.Views;
  ISpawnableEnemy* view = co_await views->TakeAsync(id, position, multiplier);
  if (view == nullptr) throw std::runtime_error("Missing EnemyController: " + id);
  if (!*alive) co_return view;
  controllers_.emplace_back(view);
  ++controllersVersion_;
  // These handlers use the manager without a liveness test, so their connections must stay in
  // controllerConnections_ and go with it.
  controllerConnections_.insert_or_assign(
      view, std::make_pair(view->SpawnDied().Connect([this, view] {
        RemoveController(view);
        if (services_.TryToDivide) services_.TryToDivide(*view);
      }),
                           view->SpawnDisabled().Connect([this, view] { RemoveController(view); })));
  co_return view;
}

TW::RH::Engine::Tasks::Task<> EnemySpawnManager::PlaySpawnEffectAsync(TW::RH::Common::Vector3 spawnPosition) {
  if (const auto* camera = services_.Camera.Get()) {
    const auto screen = camera->WorldToScreenPoint(spawnPosition, services_.ScreenSize);
    // Behind the camera counts as off screen.
    if (!screen || screen->x < 0.0f || screen->y < 0.0f || screen->x > services_.ScreenSize.x ||
        screen->y > services_.ScreenSize.y)
      co_return;
  }
  if (services_.Effects == nullptr) co_return;
  co_await services_.Effects->SpawnParticleAsync(std::string(SpawnEffect), spawnPosition,
                                                 TW::RH::Common::Quaternion(1.0f, 0.0f, 0.0f, 0.0f), 0.0f,
                                                 false);
}

void EnemySpawnManager::ClearEnemies() {
  // Iterates over a copy, because a death handler erases from controllers_.
  const std::vector<EnemyHandle> listed = controllers_;
  for (const EnemyHandle& handle : listed) {
    if (ISpawnableEnemy* enemy = handle.Get()) enemy->ProcessDie();
  }
  controllers_.clear();
  ++controllersVersion_;
  controllerConnections_ = {};
  services_.Views->ClearCache();
}

}  // namespace TamberWorks
