/*
 * Answers each question by going through the active season's feature list at the moment of the
 * call. Nothing is cached, so a change of season or a premium purchase shows in the next answer.
 * Out parameters are reset first, so a caller never keeps an old value.
 */
#include "CoreLogic/BattlePass/BattlePassFeaturesContainer.h"

#include <algorithm>

#include "CoreLogic/BattlePass/BattlePassProcessor.h"

namespace TW::RH::CoreLogic::BattlePass {

bool BattlePassFeaturesContainer::IsPremiumRunning() const {
  // The season test also protects the callers, which dereference ActiveSeason() without another
  // check.
  return processor_.ActiveSeason() != nullptr && processor_.IsPremiumSeason();
}

bool BattlePassFeaturesContainer::TryGetEnergyMaxValue(int32_t& maxValue) const {
  maxValue = 0;
  if (!IsPremiumRunning()) return false;
  bool found = false;
  for (const auto feature : processor_.ActiveSeason()->Features()) {
    if (const auto energy = BattlePassFeatureUtils::GetMaxEnergy(feature)) {
      // The largest value wins whatever the list order: Energy30 and Energy40 together give 40.
      maxValue = std::max(maxValue, *energy);
      found = true;
    }
  }
  return found;
}

void BattlePassFeaturesContainer::TryGetItemsInBattleDropProb(float& value) const {
  value = 0.0f;
  if (!IsPremiumRunning()) return;
  for (const auto feature : processor_.ActiveSeason()->Features())
    if (const auto prob = BattlePassFeatureUtils::GetItemsInBattleDropProb(feature)) value = *prob;
}

void BattlePassFeaturesContainer::TryGetAccountExperienceIncreaseProb(float& value) const {
  value = 0.0f;
  if (!IsPremiumRunning()) return;
  // Matches do not add up: a feature listed twice still gives 0.1.
  for (const auto feature : processor_.ActiveSeason()->Features())
    if (const auto prob = BattlePassFeatureUtils::GetAccountExperienceIncreaseProb(feature)) value = *prob;
}

bool BattlePassFeaturesContainer::IsBattleMasterAdsDisabled() const {
  if (!IsPremiumRunning()) return false;
  const auto& features = processor_.ActiveSeason()->Features();
  return std::any_of(features.begin(), features.end(), BattlePassFeatureUtils::IsBattleMasterAdsDisabled);
}

// Premium is deliberately not asked for, so a feature can be found before premium is bought.
bool BattlePassFeaturesContainer::IsFeatureContainsInActiveSeason(BattlePassFeature feature) const {
  const auto* season = processor_.ActiveSeason();
  if (!season) return false;
  const auto& features = season->Features();
  return std::find(features.begin(), features.end(), feature) != features.end();
}

}  // namespace TW::RH::CoreLogic::BattlePass
