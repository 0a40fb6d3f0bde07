// The premium features a season may list by name, and the value each hands out.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace TW::RH::CoreLogic::BattlePass {

enum class BattlePassFeature : int32_t {
  None = 0,
  Energy30 = 1,
  Energy40 = 2,
  BattleItemsProb10 = 3,
  TimeReward20 = 4,
  AccountExp10 = 5,
  BattleMasterNoAds = 6,
};

struct BattlePassFeatureUtils {
  // The member a name stands for, ignoring case; none for a name that is no member.
  [[nodiscard]] static std::optional<BattlePassFeature> Parse(std::string_view name);
  [[nodiscard]] static std::optional<int32_t> GetMaxEnergy(BattlePassFeature feature) {
    if (feature == BattlePassFeature::Energy40) return 40;
    if (feature == BattlePassFeature::Energy30) return 30;
    return std::nullopt;
  }
  [[nodiscard]] static std::optional<float> GetItemsInBattleDropProb(BattlePassFeature feature) {
    return feature == BattlePassFeature::BattleItemsProb10 ? std::optional<float>(0.1f) : std::nullopt;
  }
  [[nodiscard]] static std::optional<float> GetTimeRewardIncreaseProb(BattlePassFeature feature) {
    return feature == BattlePassFeature::TimeReward20 ? std::optional<float>(0.2f) : std::nullopt;
  }
  [[nodiscard]] static std::optional<float> GetAccountExperienceIncreaseProb(BattlePassFeature feature) {
    return feature == BattlePassFeature::AccountExp10 ? std::optional<float>(0.1f) : std::nullopt;
  }
  [[nodiscard]] static bool IsBattleMasterAdsDisabled(BattlePassFeature feature) {
    return feature == BattlePassFeature::BattleMasterNoAds;
  }
};

}  // namespace TW::RH::CoreLogic::BattlePass
