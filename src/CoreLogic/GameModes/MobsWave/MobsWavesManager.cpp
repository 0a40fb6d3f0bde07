/*
 * Tracks progress through the mob waves, gathers the rewards of a run and pays them out. StartRun
 * empties the tallies, AddReward fills them wave by wave, and CompleteCheckpoint pays the current
 * group or FailRun drops it. Wave loot goes through the battle manager, while the offers of the
 * entry window go through the rewards manager. The saved state holds the highest level reached and
 * the outcome of the last try.
 */
#include "CoreLogic/GameModes/MobsWave/MobsWavesManager.h"

#include "Common/EnumNames.h"
#include "CoreLogic/BattleLogic/BattleManager.h"
#include "CoreLogic/Container/ManagerRegistrations.h"
#include "CoreLogic/Container/ServiceCollection.h"
#include "CoreLogic/GameModes/MobsWave/Data/MobsWavesDataContainer.h"
#include "CoreLogic/Rewards/RewardsManager.h"

namespace TW::RH::CoreLogic::GameModes::MobsWave {

namespace {
// WavesData returns a reference, so the empty case needs a list that outlives the call.
const std::vector<Data::MobsWaveData> kNoWaves;
}  // namespace

MobsWavesManager::MobsWavesManager(std::shared_ptr<StateLoading::IStateProvider> state,
                                   std::shared_ptr<ILog> log,
                                   std::shared_ptr<CoreLogic::Events::EventManager> eventManager,
                                   std::shared_ptr<const Data::MobsWavesDataContainer> data,
                                   Container::LazyDependency<Rewards::RewardsManager> rewards,
                                   Container::LazyDependency<BattleLogic::BattleManager> battle)
    : StateManager(std::move(state), std::move(log), std::move(eventManager)),
      data_(std::move(data)),
      rewards_(std::move(rewards)),
      battle_(std::move(battle)) {}

const std::vector<Data::MobsWaveData>& MobsWavesManager::WavesData() const {
  return data_ ? data_->WavesData : kNoWaves;
}

// Marks the last try as won; SetLoseTry is its counterpart. Neither touches MaxAchievedLevel.
void MobsWavesManager::SetSuccessTry() {
  state_->AlreadyPlayed = true;
  state_->LastResultSuccessful = true;
  Save();
}

// Stores the level as given, so progress can also be moved back, and writes the saves at once.
void MobsWavesManager::Cheat_SetMobsWaveFromLevel(int32_t level) {
  state_->MaxAchievedLevel = level;
  Save();
  WriteSaves();
}

void MobsWavesManager::SetLoseTry() {
  state_->AlreadyPlayed = true;
  state_->LastResultSuccessful = false;
  Save();
}

void MobsWavesManager::StartRun() {
  collected_.clear();
  group_.clear();
}

// Each amount goes into two tallies: collected_ for the run and group_ for the waves since the
// last payment. After StartRun, 10 and then 15 Soft make 25 in both.
void MobsWavesManager::AddReward(const RewardMap& reward) {
  for (const auto& [key, amount] : reward) {
    collected_[key] += amount;
    group_[key] += amount;
  }
}

// The names differ between the two sides: Hard is paid as Gold and Soft as Crystals, which is a
// float. Hard 5 and Soft 20 give Gold 5 and Crystals 20.
Loot::Loot MobsWavesManager::ToLoot(const RewardMap& reward) {
  Loot::Loot loot;
  for (const auto& [key, amount] : reward) {
    const auto type = TW::RH::Common::EnumFromString<Data::WaveRewardType>(key);
    if (!type) continue;
    switch (*type) {
      case Data::WaveRewardType::Hard:
        loot.Gold += amount;
        break;
      case Data::WaveRewardType::Soft:
        loot.Crystals += static_cast<float>(amount);
        break;
      case Data::WaveRewardType::Souls:
        loot.Souls += amount;
        break;
      case Data::WaveRewardType::Amethyst:
        loot.Amethysts += amount;
        break;
    }
  }
  return loot;
}

// Credits nothing when the battle manager cannot be resolved.
void MobsWavesManager::ApplyLoot(const Loot::Loot& loot, std::string_view source) {
  if (const auto battle = battle_.Value()) battle->ApplyLoot(loot, std::string(source));
}

void MobsWavesManager::WriteSaves() {
  if (StateProvider) (void)StateProvider->Save(true);
}

Loot::Loot MobsWavesManager::CompleteCheckpoint(int32_t level) {
  state_->MaxAchievedLevel = level;
  // The loot is copied before the group is reset, as the reset would leave nothing to pay or
  // return. The write comes last, so the new level, the payment and the result are saved together.
  Loot::Loot paid = GetWavesGroupLoot();
  ApplyLoot(paid, kRewardSource);
  ResetWavesGroupLoot();
  SetSuccessTry();
  WriteSaves();
  return paid;
}

// The unpaid group is lost, but loot paid at earlier checkpoints and the highest level stay.
void MobsWavesManager::FailRun() {
  ResetWavesGroupLoot();
  SetLoseTry();
}

Loot::Loot MobsWavesManager::CollectExtraReward() {
  // Held in a local, so the amount credited and the amount returned for display are the same.
  Loot::Loot paid = GetExtraLoot();
  ApplyLoot(paid, kExtraRewardSource);
  return paid;
}

bool MobsWavesManager::AllWavesCompleted() const {
  // A wave at exactly the achieved level counts as done: with waves at 5 and 10 and 5 achieved,
  // the wave at 10 gives false. With no waves the answer is true.
  for (const auto& wave : WavesData())
    if (wave.Level > state_->MaxAchievedLevel) return false;
  return true;
}

bool MobsWavesManager::IsEnoughCharacterLevelToNextWave(int32_t& neededLevel) const {
  const auto battle = battle_.Value();
  // Without a battle manager or its progression the hero counts as level 1.
  const int32_t level = battle && battle->Progression() ? battle->Progression()->Level() : 1;
  return IsEnoughCharacterLevelToNextWave(level, neededLevel);
}

// Returns whether a wave not yet achieved is within reach of the given level. neededLevel becomes
// the lowest wave level above it, or stays equal to it when there is none. At level 10, with waves
// at 5, 12 and 15 and 5 achieved, the result is false and neededLevel is 12; with 3 achieved it is
// true, and neededLevel is still 12.
bool MobsWavesManager::IsEnoughCharacterLevelToNextWave(int32_t level, int32_t& neededLevel) const {
  neededLevel = level;
  bool result = false;
  for (const auto& wave : WavesData()) {
    if (wave.Level > level) {
      // neededLevel equal to level means that no higher wave was found yet, so the first one is
      // taken whatever its level.
      if (neededLevel == level || wave.Level < neededLevel) neededLevel = wave.Level;
    } else if (state_->MaxAchievedLevel < wave.Level) {
      result = true;
    }
  }
  return result;
}

float MobsWavesManager::GetFormulaConst() const {
  return data_ ? data_->CommonData.FormulaConst : 0.0f;
}

std::pair<Currency::CurrencyType, int32_t> MobsWavesManager::GetWinnerOfferData() const {
  if (!data_) return {Currency::CurrencyType::Hard, 0};
  return {data_->CommonData.WinnerOfferCurrency, data_->CommonData.WinnerOfferCost};
}

std::pair<Currency::CurrencyType, int32_t> MobsWavesManager::GetLoserOfferData() const {
  if (!data_) return {Currency::CurrencyType::Hard, 0};
  return {data_->CommonData.LoserOfferCurrency, data_->CommonData.LoserOfferCost};
}

// Returns the very items that were credited, so the caller can show them; null when there is no
// rewards manager or the conversion gives nothing.
std::shared_ptr<Rewards::RewardItems> MobsWavesManager::ApplyOfferReward(const RewardMap& reward,
                                                                         std::string_view source) {
  const auto rewards = rewards_.Value();
  if (!rewards) return nullptr;
  auto items = rewards->ConvertToReward(reward);
  if (items) rewards->ApplyReward(*items, std::string(source));
  return items;
}

std::shared_ptr<Rewards::RewardItems> MobsWavesManager::ApplyWinnerOfferReward() {
  if (!data_) return nullptr;
  return ApplyOfferReward(data_->CommonData.WinnerOfferReward, kWinnerOfferSource);
}

std::shared_ptr<Rewards::RewardItems> MobsWavesManager::ApplyLoserOfferReward() {
  if (!data_) return nullptr;
  return ApplyOfferReward(data_->CommonData.LoserOfferReward, kLoserOfferSource);
}

}  // namespace TW::RH::CoreLogic::GameModes::MobsWave

namespace TW::RH::CoreLogic::Container {

void RegisterMobsWavesManager(ServiceCollection& services) {
  // Without its definitions record the mob-wave arena has no wave.
  services.AddSingleton<GameModes::MobsWave::MobsWavesManager>([](ServiceProvider& provider) {
    // The definitions are fetched with GetService and may be null, which is why the methods test
    // data_. The two lazy managers get a weak reference to the provider, so this singleton does
    // not keep its own container alive.
    return std::make_shared<GameModes::MobsWave::MobsWavesManager>(
        provider.GetRequiredService<StateLoading::IStateProvider>(), provider.GetRequiredService<ILog>(),
        provider.GetRequiredService<Events::EventManager>(),
        provider.GetService<const GameModes::MobsWave::Data::MobsWavesDataContainer>(),
        Container::LazyDependency<Rewards::RewardsManager>(provider.weak_from_this()),
        Container::LazyDependency<BattleLogic::BattleManager>(provider.weak_from_this()));
  });
}

}  // namespace TW::RH::CoreLogic::Container
