// The rules of the mob-wave arena: the banked level, the reward of a run and of its current group of
// waves (in memory only), the level the hero needs for the next wave, and the two currency offers of the
// entry window. The wave loop drives it; the windows read it.
//
// A checkpoint is one step (`CompleteCheckpoint`): the level is banked, the group's reward credited, the
// successful try recorded and the game saved, so that no save can hold the level without the payment.
// A run's start forfeits whatever group reward a run that ended by death left behind.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Common/OrderedMap.h"
#include "CoreLogic/Container/LazyDependency.h"
#include "CoreLogic/Currency/CurrencyType.h"
#include "CoreLogic/GameModes/MobsWave/MobsWavesManagerState.h"
#include "CoreLogic/Loot/Loot.h"
#include "CoreLogic/StateManager.h"
#include "CoreLogic/TypeNames.h"

namespace TW::RH::CoreLogic::BattleLogic {
class BattleManager;
}
namespace TW::RH::CoreLogic::Rewards {
class RewardsManager;
class RewardItems;
}  // namespace TW::RH::CoreLogic::Rewards
namespace TW::RH::CoreLogic::GameModes::MobsWave::Data {
class MobsWavesDataContainer;
struct MobsWaveData;
}  // namespace TW::RH::CoreLogic::GameModes::MobsWave::Data

namespace TW::RH::CoreLogic::GameModes::MobsWave {

class MobsWavesManager final : public StateManager<MobsWavesManagerState> {
 public:
  static constexpr std::string_view kFullTypeName = TypeNames::MobsWavesManager;
  static constexpr std::string_view kRewardSource = "mobs_wave_reward";
  static constexpr std::string_view kExtraRewardSource = "mobs_wave_extra_reward";
  static constexpr std::string_view kWinnerOfferSource = "mobs_waves_winner_offer";
  static constexpr std::string_view kLoserOfferSource = "mobs_waves_loser_offer";

  using RewardMap = OrderedMap<std::string, int32_t>;

  // `data` none: no wave, nothing to offer.
  MobsWavesManager(std::shared_ptr<StateLoading::IStateProvider> state, std::shared_ptr<ILog> log,
                   std::shared_ptr<CoreLogic::Events::EventManager> eventManager,
                   std::shared_ptr<const Data::MobsWavesDataContainer> data,
                   Container::LazyDependency<Rewards::RewardsManager> rewards,
                   Container::LazyDependency<BattleLogic::BattleManager> battle);

  [[nodiscard]] std::string_view FullTypeName() const override { return kFullTypeName; }
  void Dispose() override {}

  // The waves in the order they are played; empty without definitions.
  [[nodiscard]] const std::vector<Data::MobsWaveData>& WavesData() const;
  [[nodiscard]] const RewardMap& CollectedReward() const { return collected_; }
  [[nodiscard]] const RewardMap& WavesGroupReward() const { return group_; }

  [[nodiscard]] int32_t MaxAchievedLevel() const { return state_->MaxAchievedLevel; }
  // Does not save.
  void SetMaxAchievedLevel(int32_t level) { state_->MaxAchievedLevel = level; }
  // The developer panel's shortcut: banks `level` as reached and asks for a save.
  void Cheat_SetMobsWaveFromLevel(int32_t level);
  [[nodiscard]] bool IsAlreadyPlayed() const { return state_->AlreadyPlayed; }
  [[nodiscard]] bool IsLastTrySuccessful() const { return state_->LastResultSuccessful; }
  void SetSuccessTry();
  void SetLoseTry();

  // A run starts: its collected reward and any group reward left by a run that ended by death are
  // dropped.
  void StartRun();
  void ResetCollectedReward() { collected_.clear(); }
  // Adds every pair to the collected reward and to the group reward.
  void AddReward(const RewardMap& reward);
  [[nodiscard]] Loot::Loot GetWavesGroupLoot() const { return ToLoot(group_); }
  void ResetWavesGroupLoot() { group_.clear(); }
  [[nodiscard]] RewardMap GetExtraReward() const { return collected_; }
  [[nodiscard]] Loot::Loot GetExtraLoot() const { return ToLoot(collected_); }

  // Banks `level`, credits the group reward ("mobs_wave_reward") and empties it, records the successful
  // try and asks for a save. Answers the loot credited.
  Loot::Loot CompleteCheckpoint(int32_t level);
  // The run ended by the hero's death: the group reward is forfeited and the lost try recorded.
  void FailRun();
  // Credits the whole collected reward once more ("mobs_wave_extra_reward"); answers it.
  Loot::Loot CollectExtraReward();

  // Every wave's level is banked (true without waves).
  [[nodiscard]] bool AllWavesCompleted() const;
  // Whether a wave not yet banked is within the hero's level; `neededLevel` gets the lowest wave level
  // above the hero's level, or the hero's level when there is none.
  [[nodiscard]] bool IsEnoughCharacterLevelToNextWave(int32_t& neededLevel) const;
  // The same for a hero of `heroLevel`.
  [[nodiscard]] bool IsEnoughCharacterLevelToNextWave(int32_t heroLevel, int32_t& neededLevel) const;
  [[nodiscard]] float GetFormulaConst() const;
  [[nodiscard]] std::pair<Currency::CurrencyType, int32_t> GetWinnerOfferData() const;
  [[nodiscard]] std::pair<Currency::CurrencyType, int32_t> GetLoserOfferData() const;
  // Credit the offer's reward (the price is spent by the window first); none without definitions.
  std::shared_ptr<Rewards::RewardItems> ApplyWinnerOfferReward();
  std::shared_ptr<Rewards::RewardItems> ApplyLoserOfferReward();

  // `Hard` to gold, `Soft` to crystals, `Souls`, `Amethyst` to amethysts; other keys skipped.
  [[nodiscard]] static Loot::Loot ToLoot(const RewardMap& reward);

 protected:
  void CreateNewState() override { state_ = std::make_shared<MobsWavesManagerState>(); }

 private:
  std::shared_ptr<Rewards::RewardItems> ApplyOfferReward(const RewardMap& reward, std::string_view source);
  void ApplyLoot(const Loot::Loot& loot, std::string_view source);
  void WriteSaves();

  std::shared_ptr<const Data::MobsWavesDataContainer> data_;
  Container::LazyDependency<Rewards::RewardsManager> rewards_;
  Container::LazyDependency<BattleLogic::BattleManager> battle_;
  RewardMap collected_;
  RewardMap group_;
};

}  // namespace TW::RH::CoreLogic::GameModes::MobsWave
