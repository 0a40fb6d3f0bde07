/*
 * Gates the two mini-games by local calendar date and keeps the day's hide-and-seek count, both in
 * the saved state. The gate is split in two: IsMiniGameEnterAvailable only reads the last start,
 * and SetMiniGameEnterTimeNow records a new one, so a caller has to use both. A
 * FestivalNewDayStartedEvent clears the count but leaves the start dates alone, because comparing
 * dates reopens the games by itself. The pinata getters read straight from the festival data.
 */
#include "CoreLogic/Festivals/FestivalMiniGamesManager.h"

#include <chrono>
#include <random>
#include <stdexcept>

#include "CoreLogic/Container/ManagerRegistrations.h"
#include "CoreLogic/Container/ServiceCollection.h"
#include "CoreLogic/Festivals/Data/FestivalDataContainer.h"
#include "CoreLogic/Festivals/FestivalManager.h"
#include "CoreLogic/Festivals/FestivalsEvents.h"

namespace TW::RH::CoreLogic::Festivals {

// Missing data is replaced by a default-built container, so the getters can dereference data_
// without a null check.
FestivalMiniGamesManager::FestivalMiniGamesManager(
    std::shared_ptr<StateLoading::IStateProvider> state, std::shared_ptr<ILog> log,
    std::shared_ptr<CoreLogic::Events::EventManager> eventManager,
    std::shared_ptr<const Data::FestivalDataContainer> data, std::shared_ptr<const FestivalManager> festival,
    std::shared_ptr<const TimeManagement::LocalClock> clock)
    : StateManager(std::move(state), std::move(log), std::move(eventManager)),
      data_(data ? std::move(data) : std::make_shared<const Data::FestivalDataContainer>()),
      festival_(std::move(festival)),
      clock_(std::move(clock)) {
  // Tests the members, not the parameters, which were emptied by the moves above.
  if (!festival_) throw std::invalid_argument("festivalManager");
  if (!clock_) throw std::invalid_argument("localClock");
}

void FestivalMiniGamesManager::OnSetup() {
  EventManager->SubscribeTo<&FestivalMiniGamesManager::StartNewDay>(this);
}

// Must name the same handler and object as OnSetup. The event manager was given a raw this, so the
// subscription has to end before the object does.
void FestivalMiniGamesManager::Dispose() {
  EventManager->UnSubscribeFrom<&FestivalMiniGamesManager::StartNewDay>(this);
}

void FestivalMiniGamesManager::CreateNewState() {
  state_ = std::make_shared<FestivalMiniGamesManagerState>();
  // A day back, so that both games can be started at once.
  const auto yesterday = clock_->Now() - std::chrono::days(1);
  state_->LastMiniGameStartDate[MiniGameType::Pinata] = yesterday;
  state_->LastMiniGameStartDate[MiniGameType::HideAndSeek] = yesterday;
}

// Example: a start on 31 January at 23:50 allows another on 1 February at 00:05, while a start at
// 08:00 still blocks at 20:00 the same day. A saved date later than today also blocks.
bool FestivalMiniGamesManager::IsMiniGameEnterAvailable(MiniGameType type) const {
  if (!festival_->IsFestivalAchievementsActive()) return false;
  // An enum can hold a number outside its enumerators; without this test such a value would have
  // no saved entry and count as open.
  if (type != MiniGameType::Pinata && type != MiniGameType::HideAndSeek) return false;
  const auto saved = state_->LastMiniGameStartDate.find(type);
  if (saved == state_->LastMiniGameStartDate.end()) return true;
  // Whole dates: a later day of an earlier month is still an earlier date.
  return std::chrono::floor<std::chrono::days>(saved->second) <
         std::chrono::floor<std::chrono::days>(clock_->Now());
}

void FestivalMiniGamesManager::SetMiniGameEnterTimeNow(MiniGameType type) {
  state_->LastMiniGameStartDate[type] = clock_->Now();
  Save(false);
}

// Takes the new total, not an increment, and stores it without a range check.
void FestivalMiniGamesManager::SetHideAndSeekProgress(int32_t count) {
  state_->HideAndSeekCompleteCount = count;
  Save(false);
}

void FestivalMiniGamesManager::StartNewDay(const FestivalNewDayStartedEvent&) {
  SetHideAndSeekProgress(0);
}

int32_t FestivalMiniGamesManager::GetEntryLevelToFestivalMiniGames() const {
  return data_->CommonData.OpenMiniGamesByLevel;
}

float FestivalMiniGamesManager::GetPinataMiniGameDuration() const {
  return data_->PinataMiniGameData.DurationInSec;
}

int64_t FestivalMiniGamesManager::GetPinataMiniGameReward() const {
  return data_->PinataMiniGameData.RewardForBoss;
}

float FestivalMiniGamesManager::GetPinataBossPhraseShowTime() const {
  return data_->PinataMiniGameData.BossShowDialogSec;
}

std::string FestivalMiniGamesManager::GetRandomPinataBossPhrase() const {
  const auto& phrases = data_->PinataMiniGameData.bossPhrases;
  // Needed before the draw: with no phrases, size() - 1 would wrap to a huge unsigned index. The
  // bounds are inclusive, so three phrases give 0 to 2.
  if (phrases.empty()) return {};
  std::mt19937 random(
      static_cast<std::mt19937::result_type>(std::chrono::steady_clock::now().time_since_epoch().count()));
  return phrases[std::uniform_int_distribution<size_t>(0, phrases.size() - 1)(random)];
}

const std::vector<float>* FestivalMiniGamesManager::GetPinataBossLootOnDamageData(
    const std::string& bossId) const {
  return data_->GetBossLootOnDamageData(bossId);
}

}  // namespace TW::RH::CoreLogic::Festivals

namespace TW::RH::CoreLogic::Container {

// Only the festival data is fetched with GetService, since the constructor accepts its absence.
void RegisterFestivalMiniGamesManager(ServiceCollection& services) {
  services.AddSingleton<Festivals::FestivalMiniGamesManager>([](ServiceProvider& provider) {
    return std::make_shared<Festivals::FestivalMiniGamesManager>(
        provider.GetRequiredService<StateLoading::IStateProvider>(), provider.GetRequiredService<ILog>(),
        provider.GetRequiredService<Events::EventManager>(),
        provider.GetService<Festivals::Data::FestivalDataContainer>(),
        provider.GetRequiredService<Festivals::FestivalManager>(),
        provider.GetRequiredService<TimeManagement::LocalClock>());
  });
}

}  // namespace TW::RH::CoreLogic::Container
