// The season state machine over the saved processor record: which season runs, its experience and
// levels, the rewards reached and not claimed, premium, and what an ended season left behind.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "Common/SystemRandom.h"
#include "CoreLogic/BattlePass/BattlePassManagerState.h"
#include "CoreLogic/BattlePass/BattlePassSeason.h"
#include "CoreLogic/TimeManagement/Timestamp.h"

namespace TW::RH::CoreLogic::BattlePass {

enum class BattlePassRewardStatus : int32_t { Undefined = 0, Disabled = 1, ReadyToTake = 2, Taken = 3 };

struct ValidateResult {
  TimeManagement::Timestamp NextCheckTime;
  bool IsBattlePassStarted = false;
  bool IsBattlePassFinished = false;
  // The leftovers of an earlier season that the season just ended replaced, still unpaid: the caller
  // credits them so that nothing left by a season is lost.
  std::shared_ptr<Rewards::RewardItems> ReplacedLeftovers;
};

struct AddExperienceResult {
  bool ExperienceAdded = false;
  bool RewardsChanged = false;
};

class BattlePassProcessor {
 public:
  static constexpr int32_t ShowFinishWindowDays = 3;

  // `state` and every season must be given; `items` (the reward tables) may be null, and then no claim
  // builds prizes. A saved season id that names no season resets the season's part of the state.
  BattlePassProcessor(std::shared_ptr<BattlePassProcessorState> state,
                      std::vector<std::shared_ptr<BattlePassSeason>> seasons,
                      std::shared_ptr<Items::ItemsManager> items, int32_t seed);

  [[nodiscard]] ValidateResult Validate(TimeManagement::Timestamp now);
  AddExperienceResult AddExperience(int32_t experience);
  void IncreasePremiumPassesAmount();
  void TryActivatePremium();
  void TrySetNotificationShowed();

  [[nodiscard]] const BattlePassProcessorState& State() const { return *state_; }
  [[nodiscard]] const std::vector<std::shared_ptr<BattlePassSeason>>& Seasons() const { return seasons_; }
  [[nodiscard]] bool IsBattlePassStarted() const { return active_ != nullptr; }
  [[nodiscard]] const BattlePassSeason* ActiveSeason() const { return active_; }
  [[nodiscard]] bool IsPremiumSeason() const { return state_->IsPremiumEnabled; }
  [[nodiscard]] int32_t SeasonLevel() const;
  [[nodiscard]] int32_t CurrentExperience() const { return active_ ? state_->Experience : 0; }
  [[nodiscard]] int32_t CurrentLevelExperience() const;
  [[nodiscard]] int32_t CurrentLevelRequiredExperience() const;
  [[nodiscard]] int32_t MaxExperience() const { return active_ ? active_->MaxExperience() : 0; }
  [[nodiscard]] bool CanBuyNextLevel() const {
    return active_ && state_->Experience < active_->DefaultPassMaxExperience();
  }
  // float(exp_price * L) truncated; 0 without a season or with the default track full.
  [[nodiscard]] int64_t CalculateNextLevelHardPrice() const;
  [[nodiscard]] bool CanShowBattlePassNotification() const {
    return active_ && !state_->IsPremiumEnabled && !state_->IsNotificationShowed;
  }
  [[nodiscard]] bool HasRewardsFromFinishedBattlePass() const {
    return state_->FinishedBattlePassRewards != nullptr;
  }
  [[nodiscard]] bool CanShowStartPromo() const { return !state_->StartWindowShowed; }
  [[nodiscard]] bool CanShowFinishPromo(TimeManagement::Timestamp now) const;
  // Milliseconds until the active season ends; 0 without one.
  [[nodiscard]] int64_t GetTimeLeft(TimeManagement::Timestamp now) const;
  [[nodiscard]] std::vector<const BattlePassSeason*> GetFinishedSeasons(TimeManagement::Timestamp now) const;

  // Rewards.
  [[nodiscard]] BattlePassRewardStatus GetStatusForReward(const IBattlePassReward* reward) const;
  bool TryTakeReward(const IBattlePassReward* reward, std::shared_ptr<Rewards::RewardItems>& items);
  bool TryTakeFinishedBattlePassReward(std::shared_ptr<Rewards::RewardItems>& items);
  [[nodiscard]] bool CanTakeDefaultRewardAsFree(const IBattlePassReward& reward) const;
  [[nodiscard]] bool CanTakeDefaultRewardAsPremium(const IBattlePassReward& reward) const;
  [[nodiscard]] bool CanTakeDefaultReward(const IBattlePassReward& reward) const {
    return CanTakeDefaultRewardAsFree(reward) || CanTakeDefaultRewardAsPremium(reward);
  }
  [[nodiscard]] bool CanTakeAdditionalReward(const IBattlePassReward& reward) const {
    return reward.IsAdditionalReward() && HasAvailableAdditionalRewards();
  }
  // A reached level's reward of either track, or an additional draw, waits to be claimed: what lights the
  // pass button's badge. A level whose index has no row on a track counts for nothing there.
  [[nodiscard]] bool HasAvailableRewards() const;
  [[nodiscard]] bool HasAvailableAdditionalRewards() const {
    return state_->IsPremiumEnabled &&
           state_->CollectedAdditionalRewards < state_->AvailableAdditionalRewards;
  }
  [[nodiscard]] bool IsAdditionalRewardEnabled() const {
    return active_ && state_->IsPremiumEnabled && state_->Experience >= active_->DefaultPassMaxExperience();
  }
  [[nodiscard]] int32_t AvailableAdditionalRewardsCount() const {
    return IsAdditionalRewardEnabled() ? state_->AvailableAdditionalRewards : 0;
  }
  [[nodiscard]] int32_t CollectedAdditionalRewardsCount() const {
    return IsAdditionalRewardEnabled() ? state_->CollectedAdditionalRewards : 0;
  }

 private:
  void ResetState();
  void SetSeasonAsActive(const BattlePassSeason& season);
  // The leftovers of the active season, the levels without a row left out (none when nothing is left).
  [[nodiscard]] std::shared_ptr<FinishedBattlePassRewards> LeftoversOfActiveSeason() const;
  [[nodiscard]] const BattlePassSeason* FindSeason(const std::string& id) const;
  bool TryTakeDefaultReward(const DefaultBattlePassReward& reward,
                            std::shared_ptr<Rewards::RewardItems>& items);
  bool TryTakeAdditionalReward(const BattlePassReward& reward, std::shared_ptr<Rewards::RewardItems>& items);

  std::shared_ptr<BattlePassProcessorState> state_;
  std::vector<std::shared_ptr<BattlePassSeason>> seasons_;
  std::shared_ptr<Items::ItemsManager> items_;
  TW::RH::Common::SystemRandom random_;
  const BattlePassSeason* active_ = nullptr;
};

}  // namespace TW::RH::CoreLogic::BattlePass
