// One season as the battle pass runs it: its row's numbers, dates as time points and its rewards.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "CoreLogic/BattlePass/BattlePassFeature.h"
#include "CoreLogic/BattlePass/BattlePassReward.h"
#include "CoreLogic/BattlePass/Data/BattlePassDataContainer.h"
#include "CoreLogic/TimeManagement/Timestamp.h"

namespace TW::RH::CoreLogic::BattlePass {

struct FinishedBattlePassRewards;

// Every accessor reads through data_ with no null check, so the row handed to the constructor must
// exist. The public methods are all const, so a season can be shared by several readers without
// one changing it for another.
class BattlePassSeason {
 public:
  // Takes the container's rows whose "cont_id" is the season's "rew_cont_id".
  BattlePassSeason(std::shared_ptr<const BattlePassData> data, const BattlePassDataContainer& container,
                   std::shared_ptr<const RewardGroups> groups);

  [[nodiscard]] const std::string& Id() const { return data_->ID(); }
  [[nodiscard]] const std::string& Name() const { return data_->_name; }
  [[nodiscard]] int32_t SeasonNumber() const { return data_->_seasonNumber; }
  // The row keeps whole seconds, so the conversion has to go through FromSeconds; passing the raw
  // number on as a Timestamp value would mix units.
  [[nodiscard]] TimeManagement::Timestamp StartDate() const {
    return TimeManagement::Timestamp::FromSeconds(data_->_startDate);
  }
  [[nodiscard]] TimeManagement::Timestamp EndDate() const {
    return TimeManagement::Timestamp::FromSeconds(data_->_endDate);
  }
  [[nodiscard]] int32_t LevelsCount() const { return data_->_levelsCount; }
  [[nodiscard]] int32_t LevelsExperience() const { return data_->_levelsExperience; }
  [[nodiscard]] float ExpPrice() const { return data_->_expPrice; }
  [[nodiscard]] int32_t AdditionalLevelsCount() const { return data_->_additionalLevelsCount; }
  [[nodiscard]] int32_t AdditionalLevelExperience() const { return data_->_additionalLevelsExperience; }
  // One level less than the count is paid for: with 30 levels of 100 experience the track is full
  // at 100 * 29 = 2900. The product is an int32_t, so the row's numbers must keep it in that
  // range.
  [[nodiscard]] int32_t DefaultPassMaxExperience() const { return LevelsExperience() * (LevelsCount() - 1); }
  // Counted from the point where the default track is full, not from zero: 10 additional levels of
  // 200 give 2000.
  [[nodiscard]] int32_t AdditionalPassMaxExperience() const {
    return AdditionalLevelsCount() * AdditionalLevelExperience();
  }
  // With the 2900 and 2000 of the examples above this is 4900, where (4900 - 2900) div 200 = 10
  // just reaches the cap on additional rewards.
  [[nodiscard]] int32_t MaxExperience() const {
    return DefaultPassMaxExperience() + AdditionalPassMaxExperience();
  }
  [[nodiscard]] const std::string& PromoId() const { return data_->_promoId; }
  [[nodiscard]] const std::string& ShopItemId() const { return data_->_shopItemId; }
  [[nodiscard]] const std::string& InAppId() const { return data_->_inAppId; }
  // The listed features; names that are no member are left out (the definitions check reports them).
  [[nodiscard]] const std::vector<BattlePassFeature>& Features() const { return features_; }

  // The list belongs to the season and the reference is good only as long as it lives; copy a
  // shared pointer out of it to hold a reward longer.
  [[nodiscard]] const std::vector<std::shared_ptr<DefaultBattlePassReward>>& FreeRewards() const {
    return free_;
  }
  [[nodiscard]] const std::vector<std::shared_ptr<DefaultBattlePassReward>>& PremiumRewards() const {
    return premium_;
  }
  // Dereferences the season's own object, so it must have been created before the first call, and
  // the reference ends with the season.
  [[nodiscard]] const BattlePassReward& AdditionalReward() const { return *additional_; }

  // min(N, x div L).
  [[nodiscard]] int32_t CalculateRewardNumberForExperience(int32_t experience) const;
  // clamp((x - L(N-1)) div E, 0, A).
  [[nodiscard]] int32_t CalculateAdditionalRewardCountForExperience(int32_t experience) const;

  [[nodiscard]] bool IsValidFreeReward(const IBattlePassReward& reward) const;
  [[nodiscard]] bool IsValidPremiumReward(const IBattlePassReward& reward) const;
  [[nodiscard]] bool IsValidDefaultReward(const IBattlePassReward& reward) const {
    return IsValidFreeReward(reward) || IsValidPremiumReward(reward);
  }
  // Compares addresses, not contents: an equal reward of another season, or a copy, is refused.
  // When additional_ is empty nothing matches, because the address of a reference is never null.
  [[nodiscard]] bool IsValidAdditionalReward(const IBattlePassReward& reward) const {
    return &reward == additional_.get() && reward.IsAdditionalReward();
  }

  // Draws from whatever reward it is given and does not look whether that reward belongs to this
  // season; the IsValid methods answer that, and a caller who needs it asks them first.
  [[nodiscard]] std::shared_ptr<Rewards::RewardItems> GenerateRewardItems(
      const BattlePassReward& reward, TW::RH::Common::SystemRandom& random,
      const Items::ItemsManager& items) const {
    return reward.GenerateReward(random, items);
  }
  // One bundle of every reward the record names: free indexes within the track, premium ones, then the
  // additional draws not yet collected.
  [[nodiscard]] std::shared_ptr<Rewards::RewardItems> GenerateFinishedBattlePassRewardItems(
      const FinishedBattlePassRewards& record, TW::RH::Common::SystemRandom& random,
      const Items::ItemsManager& items) const;

 private:
  std::shared_ptr<const BattlePassData> data_;
  std::vector<BattlePassFeature> features_;
  // Shared ownership lets a holder of a single reward keep it past the season, unlike additional_,
  // which the season alone owns.
  std::vector<std::shared_ptr<DefaultBattlePassReward>> free_;
  std::vector<std::shared_ptr<DefaultBattlePassReward>> premium_;
  std::unique_ptr<BattlePassReward> additional_;
};

}  // namespace TW::RH::CoreLogic::BattlePass
