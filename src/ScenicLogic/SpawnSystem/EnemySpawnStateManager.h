// Owns the saved enemy spawn state and answers the questions spawn points, respawn timers and boss
// dungeons ask of it. Every id is a spawn point's scene object name, compared exactly; every time is
// game-clock milliseconds read at the call; respawn delays are whole seconds.
//
// Writes only run the save hooks: the record reaches its file at the application's next save, unless a
// caller asks for one at once (SaveNow).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "CoreLogic/StateManager.h"
#include "CoreLogic/TimeManagement/TimeTool.h"
#include "CoreLogic/TypeNames.h"
#include "ScenicLogic/SpawnSystem/EnemySpawnState.h"

namespace TW::RH {

class EnemySpawnStateManager final : public CoreLogic::StateManager<EnemySpawnState> {
 public:
  static constexpr std::string_view kFullTypeName = CoreLogic::TypeNames::EnemySpawnStateManager;

  EnemySpawnStateManager(std::shared_ptr<CoreLogic::StateLoading::IStateProvider> state,
                         std::shared_ptr<CoreLogic::ILog> log,
                         std::shared_ptr<CoreLogic::Events::EventManager> eventManager,
                         std::shared_ptr<const CoreLogic::TimeManagement::TimeTool> timeTool);

  [[nodiscard]] std::string_view FullTypeName() const override { return kFullTypeName; }

  [[nodiscard]] int64_t GetCurrentTime() const;

  // The death time becomes now (entry created when missing).
  void AddEnemyDeathTimeState(const std::string& id);
  // An existing entry becomes 0; no entry is created.
  void ResetEnemyDeathTimeState(const std::string& id);
  // The saved death time, 0 without one.
  [[nodiscard]] int64_t TryGetDeathTime(const std::string& id) const;
  // Whole seconds left of the delay (the delay minus the whole seconds since the death); false and 0
  // when nothing is left or nothing is saved.
  bool TryGetRestOfTimeToSpawn(const std::string& id, int64_t respawnDelaySecond, int64_t& restOfTime) const;
  // The moment a death at `deathTime` has waited `respawnDelaySecond` (milliseconds, wrapping).
  [[nodiscard]] static int64_t RespawnMoment(int64_t deathTime, int64_t respawnDelaySecond);
  // Whether now is before death + delay.
  [[nodiscard]] bool IsEnemyDied(const std::string& id, int64_t respawnDelaySecond) const;

  // 1 for a new entry, else one more up to maxLevel.
  void AddEnemyProgressionLevel(const std::string& id, int32_t maxLevel);
  // 0 without an entry; an entry above maxLevel is lowered to it in the record.
  int32_t GetEnemyLevel(const std::string& id, int32_t maxLevel);
  // Stores min(level, maxLevel).
  void SetEnemyLevel(const std::string& id, int32_t level, int32_t maxLevel);

  void MarkAsSingleSpawn(const std::string& id);
  [[nodiscard]] bool IsSingleSpawn(const std::string& id) const;

  // Asks the save store to write every record now (in the background), for deaths that must survive
  // the process ending before the next save moment.
  void SaveNow();

  [[nodiscard]] const EnemySpawnState& State() const { return *state_; }

  void Dispose() override {}

 protected:
  void CreateNewState() override { state_ = std::make_shared<EnemySpawnState>(); }

 private:
  std::shared_ptr<const CoreLogic::TimeManagement::TimeTool> timeTool_;
};

}  // namespace TW::RH
