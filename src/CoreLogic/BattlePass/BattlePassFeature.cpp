#include "CoreLogic/BattlePass/BattlePassFeature.h"

#include <array>
#include <utility>

namespace TW::RH::CoreLogic::BattlePass {

std::optional<BattlePassFeature> BattlePassFeatureUtils::Parse(std::string_view name) {
  static constexpr std::array<std::pair<std::string_view, BattlePassFeature>, 7> kNames = {{
      {"None", BattlePassFeature::None},
      {"Energy30", BattlePassFeature::Energy30},
      {"Energy40", BattlePassFeature::Energy40},
      {"BattleItemsProb10", BattlePassFeature::BattleItemsProb10},
      {"TimeReward20", BattlePassFeature::TimeReward20},
      {"AccountExp10", BattlePassFeature::AccountExp10},
      {"BattleMasterNoAds", BattlePassFeature::BattleMasterNoAds},
  }};
  const auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; };
  for (const auto& [text, feature] : kNames) {
    if (text.size() != name.size()) continue;
    bool same = true;
    for (size_t i = 0; i < text.size() && same; ++i) same = lower(text[i]) == lower(name[i]);
    if (same) return feature;
  }
  return std::nullopt;
}

}  // namespace TW::RH::CoreLogic::BattlePass
