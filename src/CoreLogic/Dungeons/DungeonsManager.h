// The rules of the dungeons: cooldowns between entries (game-clock milliseconds), a difficulty that rises
// with every completion and falls with failures until the first completion, and the dungeon the hero is
// in, which survives a quit so the run restarts after the next load.
//
// A dungeon's entry is added to the record the first time it is looked up; that lookup answers the
// defaults. Changes of the difficulty, the teaser flag and the current dungeon are written to the save
// files at once; an entry's stamp goes with the next save of the game.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "CoreLogic/Dungeons/DungeonsManagerState.h"
#include "CoreLogic/StateManager.h"
#include "CoreLogic/TypeNames.h"

namespace TW::RH::CoreLogic::Data {
class DungeonsDataContainer;
}
namespace TW::RH::CoreLogic::Dungeons::Data {
struct DungeonsData;
}
namespace TW::RH::CoreLogic::TimeManagement {
class TimeTool;
}

namespace TW::RH::CoreLogic::Dungeons {

class DungeonsManager final : public StateManager<DungeonsManagerState> {
 public:
  static constexpr std::string_view kFullTypeName = TypeNames::DungeonsManager;

  // `data` none: no dungeon is defined (none is ever available).
  DungeonsManager(std::shared_ptr<StateLoading::IStateProvider> state, std::shared_ptr<ILog> log,
                  std::shared_ptr<CoreLogic::Events::EventManager> eventManager,
                  std::shared_ptr<const CoreLogic::Data::DungeonsDataContainer> data,
                  std::shared_ptr<const TimeManagement::TimeTool> time);

  [[nodiscard]] std::string_view FullTypeName() const override { return kFullTypeName; }
  void Dispose() override {}

  // The dungeon the hero is in; empty when none.
  [[nodiscard]] std::string CurrentDungeon() const;
  // The definition of `id`; none without one.
  [[nodiscard]] const Data::DungeonsData* TryGetDungeonsData(const std::string& id) const;
  // Defined, and now is at least the last entry plus the cooldown (a dungeon never entered is).
  [[nodiscard]] bool IsAvailableDungeon(const std::string& id);
  // The last entry becomes now.
  void UpdateDungeonActivationTime(const std::string& id);
  // Last entry + cooldown - now, in ms: negative once passed; 0 when undefined or not seen yet.
  [[nodiscard]] int64_t GetTimeToDungeonActivation(const std::string& id);
  // A completion: the multiplier rises by the common step, the count by one, the teaser is due.
  void IncreaseDungeonMonstersStatsMultiplier(const std::string& id);
  // A failure: lowers the multiplier by the common step, not below the floor, only while the dungeon
  // was never completed and its definition allows it.
  void TryDecreaseMonsterStatsMultiplier(const std::string& id);
  [[nodiscard]] float GetDungeonStatsMultiplier(const std::string& id);
  [[nodiscard]] int32_t GetDungeonCompletingCount(const std::string& id);
  [[nodiscard]] bool IsNewDifficultyShowed(const std::string& id);
  void ShowIncreasingDungeonDifficulty(const std::string& id);
  void SetCurrentDungeon(const std::string& id);
  void ResetCurrentDungeon();

  [[nodiscard]] const DungeonsManagerState& State() const { return *state_; }

 protected:
  void CreateNewState() override { state_ = std::make_shared<DungeonsManagerState>(); }

 private:
  [[nodiscard]] int64_t Now() const;
  void SaveNow();
  // The entry of `id`, added when missing.
  DungeonState& Entry(const std::string& id);

  std::shared_ptr<const CoreLogic::Data::DungeonsDataContainer> data_;
  std::shared_ptr<const TimeManagement::TimeTool> time_;
};

}  // namespace TW::RH::CoreLogic::Dungeons
