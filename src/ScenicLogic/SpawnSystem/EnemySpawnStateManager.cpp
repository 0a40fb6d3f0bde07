/*
 * Reads and writes one record, state_, by id, and stamps deaths with the time tool's clock. A
 * death is kept as its moment alone and the caller passes the delay with each question, so the
 * time left is worked out afresh on every call and no timer runs here. The death-time writers call
 * Save themselves; the level and single-spawn writers only change the record in memory.
 */
#include "ScenicLogic/SpawnSystem/EnemySpawnStateManager.h"

#include <algorithm>
#include <stdexcept>

namespace TW::RH {

EnemySpawnStateManager::EnemySpawnStateManager(
    std::shared_ptr<CoreLogic::StateLoading::IStateProvider> state, std::shared_ptr<CoreLogic::ILog> log,
    std::shared_ptr<CoreLogic::Events::EventManager> eventManager,
    std::shared_ptr<const CoreLogic::TimeManagement::TimeTool> timeTool)
    : StateManager(std::move(state), std::move(log), std::move(eventManager)),
      timeTool_(std::move(timeTool)) {
  // GetCurrentTime dereferences the tool unchecked, so a null one has to stop the construction
  // here.
  if (!timeTool_) throw std::invalid_argument("timeTool can't be null.");
}

int64_t EnemySpawnStateManager::GetCurrentTime() const {
  return timeTool_->GetTimestamp().value;
}

void EnemySpawnStateManager::AddEnemyDeathTimeState(const std::string& id) {
  state_->EnemyDeathState.insert_or_assign(id, GetCurrentTime());
  Save(true);
}

void EnemySpawnStateManager::ResetEnemyDeathTimeState(const std::string& id) {
  // A 0 reads as a death at the clock's origin: once the clock is past the delay, both
  // TryGetRestOfTimeToSpawn and IsEnemyDied answer false for it.
  if (const auto it = state_->EnemyDeathState.find(id); it != state_->EnemyDeathState.end()) it->second = 0;
  Save(true);
}

int64_t EnemySpawnStateManager::TryGetDeathTime(const std::string& id) const {
  const auto it = state_->EnemyDeathState.find(id);
  return it == state_->EnemyDeathState.end() ? 0 : it->second;
}

bool EnemySpawnStateManager::TryGetRestOfTimeToSpawn(const std::string& id, int64_t respawnDelaySecond,
                                                     int64_t& restOfTime) const {
  restOfTime = 0;
  const auto it = state_->EnemyDeathState.find(id);
  if (it == state_->EnemyDeathState.end()) return false;
  // Unsigned difference: an entry of 0 must not overflow, it gives a huge elapsed time.
  const int64_t elapsedMs =
      static_cast<int64_t>(static_cast<uint64_t>(GetCurrentTime()) - static_cast<uint64_t>(it->second));
  // Dropping the part second rounds the rest up: with a delay of 60, 45,900 ms elapsed count as 45
  // and leave 15. At 59,999 ms one second is still left and at 60,000 none, the same millisecond
  // at which IsEnemyDied turns false.
  const int64_t elapsed = elapsedMs / 1000;
  const int64_t rest =
      static_cast<int64_t>(static_cast<uint64_t>(respawnDelaySecond) - static_cast<uint64_t>(elapsed));
  if (rest <= 0) return false;
  restOfTime = rest;
  return true;
}

bool EnemySpawnStateManager::IsEnemyDied(const std::string& id, int64_t respawnDelaySecond) const {
  const auto it = state_->EnemyDeathState.find(id);
  if (it == state_->EnemyDeathState.end()) return false;
  return GetCurrentTime() < RespawnMoment(it->second, respawnDelaySecond);
}

int64_t EnemySpawnStateManager::RespawnMoment(int64_t deathTime, int64_t respawnDelaySecond) {
  using CoreLogic::TimeManagement::Timestamp;
  return (Timestamp(deathTime) + Timestamp::FromSeconds(respawnDelaySecond)).value;
}

void EnemySpawnStateManager::AddEnemyProgressionLevel(const std::string& id, int32_t maxLevel) {
  const auto it = state_->EnemyLevels.find(id);
  if (it == state_->EnemyLevels.end()) {
    // The first kill stores 1 without looking at maxLevel; GetEnemyLevel lowers it on reading if
    // that is too high.
    state_->EnemyLevels.insert_or_assign(id, 1);
  } else if (it->second < maxLevel) {
    ++it->second;
  }
}

int32_t EnemySpawnStateManager::GetEnemyLevel(const std::string& id, int32_t maxLevel) {
  const auto it = state_->EnemyLevels.find(id);
  if (it == state_->EnemyLevels.end()) return 0;
  // Keeps the result usable against a shorter stage list: a saved 5 on a point with 3 stages
  // becomes 3, in the record as well.
  if (it->second > maxLevel) it->second = maxLevel;
  return it->second;
}

void EnemySpawnStateManager::SetEnemyLevel(const std::string& id, int32_t level, int32_t maxLevel) {
  state_->EnemyLevels.insert_or_assign(id, std::min(level, maxLevel));
}

void EnemySpawnStateManager::MarkAsSingleSpawn(const std::string& id) {
  if (!IsSingleSpawn(id)) state_->SingleSpawn.push_back(id);
}

bool EnemySpawnStateManager::IsSingleSpawn(const std::string& id) const {
  return std::find(state_->SingleSpawn.begin(), state_->SingleSpawn.end(), id) != state_->SingleSpawn.end();
}

void EnemySpawnStateManager::SaveNow() {
  StateProvider->Save(true);
}

}  // namespace TW::RH
