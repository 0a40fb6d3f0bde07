// What the premium features of the active season hand out. Every answer is empty or false unless a season
// is active and its premium is enabled, except IsFeatureContainsInActiveSeason, which the premium offer
// reads to list the features.
#pragma once

#include <cstdint>

#include "CoreLogic/BattlePass/BattlePassFeature.h"
#include "CoreLogic/BattlePass/IBattlePassFeatures.h"

namespace TW::RH::CoreLogic::BattlePass {

class BattlePassProcessor;

class BattlePassFeaturesContainer final : public IBattlePassFeatures {
 public:
  // `processor` must outlive the container.
  explicit BattlePassFeaturesContainer(const BattlePassProcessor& processor) : processor_(processor) {}

  bool TryGetEnergyMaxValue(int32_t& maxValue) const override;
  // 0.1 with BattleItemsProb10, which the loot rolls do not read.
  void TryGetItemsInBattleDropProb(float& value) const;
  void TryGetAccountExperienceIncreaseProb(float& value) const override;
  [[nodiscard]] bool IsBattleMasterAdsDisabled() const override;
  [[nodiscard]] bool IsFeatureContainsInActiveSeason(BattlePassFeature feature) const;

 private:
  [[nodiscard]] bool IsPremiumRunning() const;

  const BattlePassProcessor& processor_;
};

}  // namespace TW::RH::CoreLogic::BattlePass
