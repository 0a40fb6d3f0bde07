/*
 * Ties a spawn point to the registry, its saved state and its countdown text. Start checks the
 * authoring, registers the point if a registry is set and resumes the countdown of a saved death;
 * OnEnemyDead later records a death, and OnDestroy undoes the registration and the subscription.
 * The progressive variant keeps no stage of its own: it reads a level from the spawn state under
 * the point's name and turns it into an index into stages_, so whatever writes that level changes
 * the kind and delay reported next.
 */
#include "ScenicLogic/SpawnSystem/EnemySpawnPoint.h"

#include <algorithm>
#include <stdexcept>

#include "Common/MathUtils.h"
#include "CoreLogic/BattleLogic/IBattleProgression.h"
#include "Engine/Transform.h"
#include "ScenicLogic/SpawnSystem/EnemySpawnStateManager.h"
#include "ScenicLogic/SpawnSystem/IEnemySpawnRegistry.h"

namespace TW::RH::ScenicLogic::SpawnSystem {

void EnemySpawnPoint::InjectServices(CoreLogic::Container::IServiceProvider& provider) {
  Construct(provider.GetService<EnemySpawnStateManager>());
  eventManager_ = provider.GetService<CoreLogic::Events::EventManager>();
}

void EnemySpawnPoint::Construct(std::shared_ptr<EnemySpawnStateManager> enemySpawnStateManager) {
  state_ = std::move(enemySpawnStateManager);
}

Vector3 EnemySpawnPoint::Position() const {
  return GetTransform().Position();
}

void EnemySpawnPoint::SaveRespawnState() {
  if (state_) state_->AddEnemyDeathTimeState(PointName());
  if (auto* timer = enemyRespawnTimer_.Get()) timer->ActivateTimerText(PointName(), RespawnTimeInSec());
}

void EnemySpawnPoint::ResetRespawnState() {
  if (isSaveRespawnState_ && state_) state_->ResetEnemyDeathTimeState(PointName());
}

void EnemySpawnPoint::OnEnemyDead() {
  needRespawnEffect_ = true;
  // The countdown started here reads RespawnTimeInSec, the current stage's delay, so it must run
  // before SaveProgressionState moves a kill-counting point on. With delays of 60 and 120 at level
  // 0, the text counts 60; then the level becomes 1, and SavedDeathRespawnTimeInSec still finds
  // the 60 in stages_[0].
  if (isSaveRespawnState_) SaveRespawnState();
  SaveProgressionState();
  OnEnemyDied.Emit();
}

void EnemySpawnPoint::SetEnemyConnections(Connection died, Connection disabled) {
  diedConnection_ = std::move(died);
  disabledConnection_ = std::move(disabled);
}

void EnemySpawnPoint::ClearEnemyConnections() {
  diedConnection_.Disconnect();
  disabledConnection_.Disconnect();
}

void EnemySpawnPoint::Start() {
  needRespawnEffect_ = false;
  // Throws for a progressive point without stages, before anything is subscribed or registered.
  CheckAuthoring();
  if (eventManager_ && !subscribed_) {
    subscribed_ = true;
    eventManager_->SubscribeTo<&EnemySpawnPoint::OnInitializeEnemyMetaController>(this);
  }
  if (IEnemySpawnRegistry* registry = IEnemySpawnRegistry::Current()) registry->AddSpawnPoint(*this);
  int64_t rest = 0;
  // Only a death with time left restarts the text; a reset or expired one does not.
  if (auto* timer = enemyRespawnTimer_.Get();
      timer && state_ && state_->TryGetRestOfTimeToSpawn(PointName(), SavedDeathRespawnTimeInSec(), rest)) {
    timer->ActivateTimerText(PointName(), SavedDeathRespawnTimeInSec());
  }
}

void EnemySpawnPoint::OnInitializeEnemyMetaController(
    const Battle::Entities::Enemies::EnemyMetaControllerInitialized&) {
  if (IEnemySpawnRegistry* registry = IEnemySpawnRegistry::Current()) registry->AddSpawnPoint(*this);
}

void EnemySpawnPoint::OnDestroy() {
  if (eventManager_ && subscribed_)
    eventManager_->UnSubscribeFrom<&EnemySpawnPoint::OnInitializeEnemyMetaController>(this);
  // An enemy of this point that is still alive stays on the scene.
  ClearEnemyConnections();
  spawnedEnemy_ = nullptr;
  if (IEnemySpawnRegistry* registry = IEnemySpawnRegistry::Current()) registry->RemoveSpawnPoint(*this);
}

void ProgressiveEnemySpawnPoint::CheckAuthoring() {
  if (stages_.empty()) throw std::runtime_error(std::string(NoStagesMessage));
}

int32_t ProgressiveEnemySpawnPoint::CurrentLevel() const {
  return StateManager() ? StateManager()->GetEnemyLevel(PointName(), MaxLevelUpgrade()) : 0;
}

// Needs a non-empty stages_. The level can equal the stage count: with three stages, level 3 is
// one past the last index and falls back to stages_[2], so the final kind repeats.
const ProgressiveEnemySpawnPoint::EnemyStageData& ProgressiveEnemySpawnPoint::CurrentStage() const {
  const int32_t level = CurrentLevel();
  return level < MaxLevelUpgrade() ? stages_[static_cast<size_t>(level)] : stages_.back();
}

void ProgressiveEnemySpawnPoint::InjectServices(CoreLogic::Container::IServiceProvider& provider) {
  EnemySpawnPoint::InjectServices(provider);
  battleManager_ = provider.GetService<CoreLogic::BattleLogic::IBattleProgression>();
}

std::string ProgressiveEnemySpawnPoint::Id() {
  if (stages_.empty()) return std::string();
  if (adjustToPlayerLevel_) CheatCurrentLevelByPlayerLevel();
  return CurrentStage().Id;
}

int64_t ProgressiveEnemySpawnPoint::RespawnTimeInSec() const {
  return stages_.empty() ? 0 : CurrentStage().RespawnTimeInSec;
}

int64_t ProgressiveEnemySpawnPoint::SavedDeathRespawnTimeInSec() const {
  const int32_t level = CurrentLevel();
  if (adjustToPlayerLevel_ || level == 0) return RespawnTimeInSec();
  // GetEnemyLevel caps the level at the stage count, so level - 1 is a valid index here; an empty
  // list has level 0 and has already returned.
  return stages_[static_cast<size_t>(level - 1)].RespawnTimeInSec;
}

void ProgressiveEnemySpawnPoint::SaveProgressionState() {
  if (adjustToPlayerLevel_) {
    CheatCurrentLevelByPlayerLevel();
    return;
  }
  if (StateManager()) StateManager()->AddEnemyProgressionLevel(PointName(), MaxLevelUpgrade());
}

void ProgressiveEnemySpawnPoint::CheatCurrentLevelByPlayerLevel() {
  // Before a session has its level track there is no share of it to follow: the saved stage stays.
  if (!StateManager() || !battleManager_ || battleManager_->ProgressionMaxLevel() <= 0) return;
  StateManager()->SetEnemyLevel(PointName(),
                                LevelForHero(battleManager_->ProgressionLevel(),
                                             battleManager_->ProgressionMaxLevel(), MaxLevelUpgrade()),
                                MaxLevelUpgrade());
}

// With 3 stages, a hero at 5 of 10 gives 1.5, rounded to 2, so level 1; at 10 of 10 it gives 3, so
// level 2, the last index. At 1 of 10 it gives about 0.3, rounded to 0, which stays 0 instead of
// becoming -1.
int32_t ProgressiveEnemySpawnPoint::LevelForHero(int32_t level, int32_t maxLevel, int32_t stageCount) {
  const float ratio =
      maxLevel > 0 ? std::clamp(static_cast<float>(level) / static_cast<float>(maxLevel), 0.0f, 1.0f) : 0.0f;
  const int32_t n = TW::RH::Common::RoundToEvenInt(ratio * static_cast<float>(stageCount));
  return n > 0 ? n - 1 : n;
}

}  // namespace TW::RH::ScenicLogic::SpawnSystem
