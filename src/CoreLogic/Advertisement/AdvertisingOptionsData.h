// The daily allowances of ad-funded actions and the chances of the extra offers.
#pragma once

#include <cstdint>
#include <string>

#include "Common/Json/Fields.h"

namespace TW::RH::CoreLogic::Advertisement {

struct AdvertisingOptionsData {
  // Carried; no rule reads it.
  [[nodiscard]] int32_t CountFreeGolds() const { return countHardCurrency_; }
  // Currency-for-ad views a day.
  [[nodiscard]] int32_t AmountAdsHardCurrency() const { return amountAdsHardCurrency_; }
  [[nodiscard]] int32_t TimeRewardBonusMainMenu() const { return timeRewardBonusMainMenu_; }
  // Carried; no rule reads it.
  [[nodiscard]] int32_t MaxAmountSoftMissing() const { return maxAmountSoftMissing_; }
  // Equipment-upgrade-for-ad views a day.
  [[nodiscard]] int32_t MaxCountAdsDemonstrationForUpgrade() const { return maxCountAdsUpgradeEquip_; }
  // Chance (0 to 1) of the extra rewarded offer at the end of a run.
  [[nodiscard]] float RewardedEndGameRunChance() const { return rewardedEndGameRunChance_; }
  [[nodiscard]] int32_t FreeSessionsDailyCount() const { return freeSessionsDailyCount_; }
  // Carried; the provider's cache is cleared on the manager's fixed interval.
  [[nodiscard]] int32_t ClearCacheEveryNAds() const { return clearCacheEveryNAds_; }

  int32_t countHardCurrency_ = 0;
  int32_t amountAdsHardCurrency_ = 0;
  int32_t timeRewardBonusMainMenu_ = 0;
  int32_t maxAmountSoftMissing_ = 0;
  int32_t maxCountAdsUpgradeEquip_ = 0;
  float rewardedEndGameRunChance_ = 0.0f;
  int32_t freeSessionsDailyCount_ = 0;
  int32_t clearCacheEveryNAds_ = 0;

  // Keys: CoreLogic/Advertisement/AdvertisementFields.cpp
  static const Json::Fields<AdvertisingOptionsData>& JsonFields();
};

}  // namespace TW::RH::CoreLogic::Advertisement
