// The premium features of the battle pass that the progression rules read. Each answers its value only
// while a season is active and its premium is enabled; the battle pass implements it.
#pragma once

#include <cstdint>

namespace TW::RH::CoreLogic::BattlePass {

class IBattlePassFeatures {
 public:
  virtual ~IBattlePassFeatures() = default;
  // The highest energy maximum among the season's features and true; 0 and false without one.
  virtual bool TryGetEnergyMaxValue(int32_t& maxValue) const = 0;
  // The share of account experience added on top (0.1 with the feature, else 0).
  virtual void TryGetAccountExperienceIncreaseProb(float& value) const = 0;
  // The battle characters (the engineer) ask for no rewarded advertisement.
  [[nodiscard]] virtual bool IsBattleMasterAdsDisabled() const = 0;
  // The premium track of the active season is enabled.
  [[nodiscard]] virtual bool IsPremiumEnabled() const { return false; }
};

}  // namespace TW::RH::CoreLogic::BattlePass
