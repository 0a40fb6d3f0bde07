/*
 * Joins two sources by dungeon id: the read-only definitions, which give cooldowns and difficulty
 * steps, and the saved record, which gives each dungeon's last entry, multiplier and flags.
 * Queries look up the definition, the saved entry or both, and since a lookup may append an entry,
 * even most questions are not const. Changes edit the record in memory first and then, except for
 * the entry stamp, go through SaveNow. Entering a dungeon, stamping it and making it current are
 * separate calls that the caller has to make.
 */
#include "CoreLogic/Dungeons/DungeonsManager.h"

#include <algorithm>

#include "CoreLogic/Container/ManagerRegistrations.h"
#include "CoreLogic/Container/ServiceCollection.h"
#include "CoreLogic/Dungeons/Data/DungeonsDataContainer.h"
#include "CoreLogic/StateLoading/IStateProvider.h"
#include "CoreLogic/TimeManagement/TimeTool.h"

namespace TW::RH::CoreLogic::Dungeons {

DungeonsManager::DungeonsManager(std::shared_ptr<StateLoading::IStateProvider> state,
                                 std::shared_ptr<ILog> log,
                                 std::shared_ptr<CoreLogic::Events::EventManager> eventManager,
                                 std::shared_ptr<const CoreLogic::Data::DungeonsDataContainer> data,
                                 std::shared_ptr<const TimeManagement::TimeTool> time)
    : StateManager(std::move(state), std::move(log), std::move(eventManager)),
      data_(std::move(data)),
      time_(std::move(time)) {}

// Without a clock the time is 0, the same value as the stamp of a dungeon never entered.
int64_t DungeonsManager::Now() const {
  return time_ ? time_->GetTimestamp().value : 0;
}

// Callers finish all their changes to the record before this call, so that one write carries them
// together.
void DungeonsManager::SaveNow() {
  Save();
  // A run's start and end must survive the process ending before the next save moment.
  StateProvider->Save(true);
}

// The reference points into the DungeonsStates vector. Looking up another, unseen id may append
// and move the entries, so use it at once and do not keep it.
DungeonState& DungeonsManager::Entry(const std::string& id) {
  // A change made by the first lookup of a dungeon is kept, not dropped with the lookup's default.
  if (DungeonState* state = state_->TryGetDungeonState(id)) return *state;
  // The failed lookup above has appended the entry, so this second one finds it and is never null.
  return *state_->TryGetDungeonState(id);
}

std::string DungeonsManager::CurrentDungeon() const {
  return state_->CurrentDungeonId.value_or(std::string());
}

// The pointer leads into the shared definitions and is valid as long as they live; it is not to be
// stored beyond that.
const Data::DungeonsData* DungeonsManager::TryGetDungeonsData(const std::string& id) const {
  if (!data_) return nullptr;
  const auto it = data_->Dungeons.find(id);
  return it == data_->Dungeons.end() ? nullptr : &it->second;
}

// The definition is checked first, so an unknown id adds no entry to the save. With a last entry
// at 1,000,000 and a cooldown of 60,000 the dungeon opens again at exactly 1,060,000.
bool DungeonsManager::IsAvailableDungeon(const std::string& id) {
  const Data::DungeonsData* data = TryGetDungeonsData(id);
  if (data == nullptr) return false;
  const DungeonState* state = state_->TryGetDungeonState(id);
  if (state == nullptr) return true;
  // Unsigned, so that a huge authored cooldown cannot overflow.
  const auto due = static_cast<int64_t>(static_cast<uint64_t>(state->LastActivationTime) +
                                        static_cast<uint64_t>(data->Cooldown));
  return Now() >= due;
}

void DungeonsManager::UpdateDungeonActivationTime(const std::string& id) {
  Entry(id).LastActivationTime = Now();
}

// With a last entry at 1,000,000 and a cooldown of 60,000 it answers 45,000 at 1,015,000 and
// -10,000 at 1,070,000. A caller that shows the time has to handle the negative case.
int64_t DungeonsManager::GetTimeToDungeonActivation(const std::string& id) {
  const Data::DungeonsData* data = TryGetDungeonsData(id);
  if (data == nullptr) return 0;
  const DungeonState* state = state_->TryGetDungeonState(id);
  if (state == nullptr) return 0;
  return static_cast<int64_t>(static_cast<uint64_t>(state->LastActivationTime) +
                              static_cast<uint64_t>(data->Cooldown) - static_cast<uint64_t>(Now()));
}

// The step is added, not multiplied, and has no upper limit: with a step of 0.1, two completions
// take 1.0 to 1.2. Entry is used so that the completion counts even when this is the dungeon's
// first lookup.
void DungeonsManager::IncreaseDungeonMonstersStatsMultiplier(const std::string& id) {
  DungeonState& state = Entry(id);
  state.Multiplier += data_ && data_->CommonData ? data_->CommonData->IncreasePercent : 0.0f;
  state.CompletingCount += 1;
  state.ShowedTeaserNextDifficulty = false;
  state.EverPassed = true;
  SaveNow();
}

// Uses the plain lookup, not Entry: a dungeon first seen here gets its default entry and is not
// lowered this time. With a step of 0.2 and a floor of 0.5, failures take 1.0 to 0.8, 0.6 and then
// 0.5.
void DungeonsManager::TryDecreaseMonsterStatsMultiplier(const std::string& id) {
  const Data::DungeonsData* data = TryGetDungeonsData(id);
  if (data == nullptr || !data->DecreaseStatsOnFail) return;
  DungeonState* state = state_->TryGetDungeonState(id);
  if (state == nullptr || state->EverPassed) return;
  // data_ needs no check here, since a definition was found in it above.
  const auto& common = data_->CommonData;
  const float decrease = common ? common->DecreasePercent : 0.0f;
  const float floor = common ? common->MinPercent : 0.0f;
  state->Multiplier = std::max(state->Multiplier - decrease, floor);
  SaveNow();
}

// The fallback equals the default of a new entry, so the first lookup and the next one agree.
float DungeonsManager::GetDungeonStatsMultiplier(const std::string& id) {
  const DungeonState* state = state_->TryGetDungeonState(id);
  return state != nullptr ? state->Multiplier : 1.0f;
}

int32_t DungeonsManager::GetDungeonCompletingCount(const std::string& id) {
  const DungeonState* state = state_->TryGetDungeonState(id);
  return state != nullptr ? state->CompletingCount : 0;
}

// An unseen dungeon has no raised difficulty to announce, so it counts as shown, like a new entry.
bool DungeonsManager::IsNewDifficultyShowed(const std::string& id) {
  const DungeonState* state = state_->TryGetDungeonState(id);
  return state == nullptr || state->ShowedTeaserNextDifficulty;
}

void DungeonsManager::ShowIncreasingDungeonDifficulty(const std::string& id) {
  Entry(id).ShowedTeaserNextDifficulty = true;
  SaveNow();
}

void DungeonsManager::SetCurrentDungeon(const std::string& id) {
  state_->CurrentDungeonId = id;
  SaveNow();
}

// Stores an empty id rather than none; CurrentDungeon answers both alike.
void DungeonsManager::ResetCurrentDungeon() {
  state_->CurrentDungeonId = std::string();
  SaveNow();
}

}  // namespace TW::RH::CoreLogic::Dungeons

namespace TW::RH::CoreLogic::Container {

void RegisterDungeonsManager(ServiceCollection& services) {
  // Without its definitions record no dungeon is ever available.
  services.AddSingleton<Dungeons::DungeonsManager>([](ServiceProvider& provider) {
    return std::make_shared<Dungeons::DungeonsManager>(
        provider.GetRequiredService<StateLoading::IStateProvider>(), provider.GetRequiredService<ILog>(),
        provider.GetRequiredService<Events::EventManager>(),
        provider.GetService<const Data::DungeonsDataContainer>(),
        provider.GetRequiredService<TimeManagement::TimeTool>());
  });
}

}  // namespace TW::RH::CoreLogic::Container
