// Where an enemy of the chapter's world appears, and which: a plain point always spawns one kind, a
// progressive point moves through a list of kinds, one stage after another, as its enemies are killed
// (or as the hero's level rises). The spawn manager decides when the enemy comes and goes; the point
// keeps what it needs between spawns and its saved memory lives in the spawn state under the point's
// object name.
//
// A point registers with the battle's enemies (IEnemySpawnRegistry) at its start when they are set up,
// else when they announce it, and unregisters when it is destroyed.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Common/Events/EventManager.h"
#include "Common/Json/Fields.h"
#include "Common/Math/Vector.h"
#include "Common/Signal.h"
#include "Engine/Object.h"
#include "ScenicLogic/Battle/Entities/Enemies/EnemiesEvents.h"
#include "ScenicLogic/Common/InterfaceHandle.h"
#include "ScenicLogic/Injection/InjectableSceneBehaviour.h"
#include "ScenicLogic/SpawnSystem/EnemyRespawnTimer.h"
#include "ScenicLogic/SpawnSystem/ISpawnableEnemy.h"

namespace TW::RH {
class EnemySpawnStateManager;
}
namespace TW::RH::CoreLogic::BattleLogic {
class IBattleProgression;
}

namespace TW::RH::ScenicLogic::SpawnSystem {

class EnemySpawnPoint : public Injection::InjectableSceneBehaviour {
 public:
  static constexpr std::string_view kFullTypeName = "TW.RH.ScenicLogic.SpawnSystem.EnemySpawnPoint";

  // Keys: ScenicLogic/SpawnSystem/SpawnSystemFields.cpp
  static const Json::Fields<EnemySpawnPoint>& JsonFields();

  // Raised when this point's enemy has died.
  Signal<> OnEnemyDied;
  // Raised when the spawn manager hands the point its new enemy, before anything can harm it.
  Signal<ISpawnableEnemy&> OnEnemySpawned;

  void InjectServices(CoreLogic::Container::IServiceProvider& provider) override;
  void Construct(std::shared_ptr<EnemySpawnStateManager> enemySpawnStateManager);

  // For a point made while playing rather than read from a scene: its kind and respawn delay, given
  // before its start (no saved memory, no countdown text).
  void Setup(std::string id, int64_t respawnTimeInSec) {
    id_ = std::move(id);
    respawnTimeInSec_ = respawnTimeInSec;
  }

  // The enemy kind the point spawns now.
  [[nodiscard]] virtual std::string Id() { return id_; }
  // Whole seconds; 0: the death is not tracked.
  [[nodiscard]] virtual int64_t RespawnTimeInSec() const { return respawnTimeInSec_; }
  // The delay a saved death waits: that of the enemy who died, as it was when he spawned.
  [[nodiscard]] virtual int64_t SavedDeathRespawnTimeInSec() const { return RespawnTimeInSec(); }
  // Kept until its enemy has been killed once, for good.
  [[nodiscard]] bool SingleSpawn() const { return singleSpawn_; }
  // Its death time goes into the saved state.
  [[nodiscard]] bool IsSaveRespawnState() const { return isSaveRespawnState_; }
  // The key of every saved entry of the point.
  [[nodiscard]] const std::string& PointName() const { return GetGameObject().Name(); }
  [[nodiscard]] Vector3 Position() const;
  [[nodiscard]] const std::shared_ptr<EnemySpawnStateManager>& StateManager() const { return state_; }

  // The view spawned last; none once it is gone or let go.
  [[nodiscard]] ISpawnableEnemy* SpawnedEnemy() const { return spawnedEnemy_.Get(); }
  void SetSpawnedEnemy(ISpawnableEnemy* enemy) {
    spawnedEnemy_ = enemy;
    if (enemy != nullptr) OnEnemySpawned.Emit(*enemy);
  }
  [[nodiscard]] bool IsSpawned() const { return isSpawned_; }
  void SetIsSpawned(bool value) { isSpawned_ = value; }
  [[nodiscard]] bool NeedRespawnEffect() const { return needRespawnEffect_; }
  void SetNeedRespawnEffect(bool value) { needRespawnEffect_ = value; }
  [[nodiscard]] float Multiplier() const { return multiplier_; }
  void InitStatsMultiplier(float value) { multiplier_ = value; }

  // Records the death now and starts the countdown text.
  void SaveRespawnState();
  void ResetRespawnState();
  // Advances a progressive point; nothing for a plain one.
  virtual void SaveProgressionState() {}
  // The steps of a death that belong to the point: the effect for the next spawn, the saved death, the
  // progression and OnEnemyDied.
  void OnEnemyDead();

  // The handlers the spawn manager attached to the current enemy's death and removal; replacing or
  // clearing them detaches the previous ones.
  void SetEnemyConnections(Connection died, Connection disabled);
  void ClearEnemyConnections();

  void Start() override;
  void OnDestroy() override;

 protected:
  // A point that cannot work logs why and is not registered.
  virtual void CheckAuthoring() {}

 private:
  void OnInitializeEnemyMetaController(const Battle::Entities::Enemies::EnemyMetaControllerInitialized&);

  std::string id_;
  int64_t respawnTimeInSec_ = 0;
  bool isSaveRespawnState_ = false;
  Engine::Handle<EnemyRespawnTimer> enemyRespawnTimer_;
  bool singleSpawn_ = false;

  std::shared_ptr<EnemySpawnStateManager> state_;
  std::shared_ptr<CoreLogic::Events::EventManager> eventManager_;
  Common::InterfaceHandle<ISpawnableEnemy> spawnedEnemy_;
  Connection diedConnection_;
  Connection disabledConnection_;
  bool isSpawned_ = false;
  bool needRespawnEffect_ = false;
  bool subscribed_ = false;
  float multiplier_ = 1.0f;
};

class ProgressiveEnemySpawnPoint final : public EnemySpawnPoint {
 public:
  static constexpr std::string_view kFullTypeName =
      "TW.RH.ScenicLogic.SpawnSystem.ProgressiveEnemySpawnPoint";
  static constexpr std::string_view NoStagesMessage = "Enemy Stages Data is Null";

  struct EnemyStageData {
    std::string Id;
    int64_t RespawnTimeInSec = 0;

    // Keys: ScenicLogic/SpawnSystem/SpawnSystemFields.cpp
    static const Json::Fields<EnemyStageData>& JsonFields();
  };

  // Keys: ScenicLogic/SpawnSystem/SpawnSystemFields.cpp
  static const Json::Fields<ProgressiveEnemySpawnPoint>& JsonFields();

  // Also takes the hero's level track, which a point that follows the hero's level reads.
  void InjectServices(CoreLogic::Container::IServiceProvider& provider) override;

  [[nodiscard]] const std::vector<EnemyStageData>& Stages() const { return stages_; }
  [[nodiscard]] bool AdjustToPlayerLevel() const { return adjustToPlayerLevel_; }
  // The saved level: 0 without one, never above the stage count.
  [[nodiscard]] int32_t CurrentLevel() const;
  [[nodiscard]] int32_t MaxLevelUpgrade() const { return static_cast<int32_t>(stages_.size()); }
  // The current stage's kind; a point that follows the hero's level first stores the stage of his level.
  [[nodiscard]] std::string Id() override;
  [[nodiscard]] int64_t RespawnTimeInSec() const override;
  // A kill moved the point on a stage, so the saved death is the previous stage's; a point that follows
  // the hero's level keeps no such count and answers its current stage's delay.
  [[nodiscard]] int64_t SavedDeathRespawnTimeInSec() const override;
  // One more kill counted, up to the stage count; or, following the hero's level, the stage of his level.
  void SaveProgressionState() override;
  // Stores the stage of the hero's level now (nothing without a running session or a saved state).
  void CheatCurrentLevelByPlayerLevel();

  // The level for a hero at `level` of `maxLevel` on a point of `stageCount` stages: the nearest whole
  // number to the hero's share of the stages (halves to even), less one.
  [[nodiscard]] static int32_t LevelForHero(int32_t level, int32_t maxLevel, int32_t stageCount);

 protected:
  void CheckAuthoring() override;

 private:
  [[nodiscard]] const EnemyStageData& CurrentStage() const;

  std::vector<EnemyStageData> stages_;
  bool adjustToPlayerLevel_ = false;
  std::shared_ptr<CoreLogic::BattleLogic::IBattleProgression> battleManager_;
};

}  // namespace TW::RH::ScenicLogic::SpawnSystem
