/*
 * Moves the player's arena rating and bot balance after each duel and pays rating rewards as the
 * requirement is reached. PlayerWin and PlayerLost change the state that TryGetReward then tests,
 * and a successful claim raises the requirement for the next one. UpdateCharacteristics keeps a
 * copy of the hero's base strength. The definitions may be absent, and each method that reads them
 * checks for that first.
 */
#include "CoreLogic/FakeMultiplayer/FakeMultiplayerManager.h"

#include <algorithm>
#include <limits>

#include "CoreLogic/Characteristics/CharacteristicsManager.h"
#include "CoreLogic/Container/ManagerRegistrations.h"
#include "CoreLogic/Container/ServiceCollection.h"
#include "CoreLogic/FakeMultiplayer/Data/MultiplayerDataContainer.h"
#include "CoreLogic/QuestEvents.h"
#include "CoreLogic/Rewards/RewardsEvents.h"
#include "CoreLogic/Rewards/RewardsManager.h"
#include "CoreLogic/SharedTime.h"

namespace TW::RH::CoreLogic::FakeMultiplayer {

FakeMultiplayerManager::FakeMultiplayerManager(
    std::shared_ptr<StateLoading::IStateProvider> state, std::shared_ptr<ILog> log,
    std::shared_ptr<CoreLogic::Events::EventManager> eventManager,
    std::shared_ptr<const Data::MultiplayerDataContainer> data,
    Container::LazyDependency<Rewards::RewardsManager> rewards,
    Container::LazyDependency<Characteristics::CharacteristicsManager> characteristics,
    std::shared_ptr<TW::RH::Common::SystemRandom> random)
    : StateManager(std::move(state), std::move(log), std::move(eventManager)),
      data_(std::move(data)),
      rewards_(std::move(rewards)),
      characteristics_(std::move(characteristics)),
      random_(std::move(random)) {}

// The first requirement is the lowest rating among the reward rows, whatever their order: rows at
// 300, 100 and 200 give 100. Without rows it keeps the default of the state.
void FakeMultiplayerManager::CreateNewState() {
  state_ = std::make_shared<FakeMultiplayerState>();
  if (!data_ || data_->RatingRewards.empty()) return;
  int32_t lowest = std::numeric_limits<int32_t>::max();
  for (const auto& [id, row] : data_->RatingRewards) lowest = std::min(lowest, row.Rating);
  state_->NextRewardRequirement = lowest;
}

float FakeMultiplayerManager::DamageCharacteristic() const {
  const auto characteristics = characteristics_.Value();
  const float modifier = characteristics ? characteristics->ItemDamageModifier() : 1.0f;
  return state_->LastPlayerDamageCharacteristic * modifier;
}

void FakeMultiplayerManager::PlayerWin() {
  if (!data_) return;
  state_->Rating += data_->CommonData.RoundWinRating;
  // The factor compounds: from 1.0, a win at 0.9 and then a loss at 1.1 leave 0.99.
  state_->WinRateBalanceCoefficient *= data_->CommonData.WinRateBalanceCoefficient;
}

void FakeMultiplayerManager::PlayerLost() {
  if (!data_) return;
  // A loss takes as much as a win gives, but stops at 0: a rating of 10 with a step of 25 becomes
  // 0, not -15.
  state_->Rating = std::max(0, state_->Rating - data_->CommonData.RoundWinRating);
  state_->WinRateBalanceCoefficient *= data_->CommonData.LoseRateBalanceCoefficient;
}

void FakeMultiplayerManager::UpdateCharacteristics() {
  const auto characteristics = characteristics_.Value();
  if (!characteristics) return;
  state_->LastPlayerHealthCharacteristic = characteristics->HpBase();
  state_->LastPlayerDamageCharacteristic = characteristics->DamageBase();
}

bool FakeMultiplayerManager::TryGetReward() {
  if (!data_ || state_->Rating < state_->NextRewardRequirement) return false;
  // The last matching row in table order is taken, so it is the highest one reached only when the
  // rows ascend by rating.
  const Data::RatingRewardData* reward = nullptr;
  for (const auto& [id, row] : data_->RatingRewards)
    if (row.Rating <= state_->Rating) reward = &row;
  // A requirement below every row would pay nothing: claimed only when a row is reached.
  if (reward == nullptr) return false;
  // The event carries the requirement being claimed, so it must be pushed before the offset is
  // added.
  PushEvent(ArenaRewardReceivedEvent{state_->NextRewardRequirement});
  state_->NextRewardRequirement += data_->CommonData.RequirementOffset;
  const auto rewards = rewards_.Value();
  // From here the claim counts as made: the requirement is already raised, and the result stays
  // true even if nothing can be paid out.
  if (!rewards) return true;
  std::shared_ptr<Rewards::RewardItems> items = rewards->ConvertToReward(reward->Reward);
  if (!items) return true;
  // The items are applied before the popup event takes them over by move, which leaves the pointer
  // empty.
  rewards->ApplyReward(*items, std::string(kRewardSource));
  PushEvent(Rewards::RewardPopupEvent{std::move(items), false, {}, {}});
  return true;
}

const Data::FakePlayerData* FakeMultiplayerManager::GetRandomFakePlayerData() const {
  if (!data_ || data_->FakePlayersData.empty() || !random_) return nullptr;
  const auto count = static_cast<int32_t>(data_->FakePlayersData.size());
  const int32_t pick = std::clamp(random_->Next(0, count), 0, count - 1);
  // The pointer leads into the shared definitions and must not outlive them.
  return &data_->FakePlayersData[static_cast<size_t>(pick)];
}

}  // namespace TW::RH::CoreLogic::FakeMultiplayer

namespace TW::RH::CoreLogic::Container {

void RegisterFakeMultiplayerManager(ServiceCollection& services) {
  services.AddSingleton<FakeMultiplayer::FakeMultiplayerManager>([](ServiceProvider& provider) {
    return std::make_shared<FakeMultiplayer::FakeMultiplayerManager>(
        provider.GetRequiredService<StateLoading::IStateProvider>(), provider.GetRequiredService<ILog>(),
        provider.GetRequiredService<Events::EventManager>(),
        provider.GetService<const FakeMultiplayer::Data::MultiplayerDataContainer>(),
        Container::LazyDependency<Rewards::RewardsManager>(provider.weak_from_this()),
        Container::LazyDependency<Characteristics::CharacteristicsManager>(provider.weak_from_this()),
        std::make_shared<TW::RH::Common::SystemRandom>(SharedTime::NewSeed()));
  });
}

}  // namespace TW::RH::CoreLogic::Container
