/*
 * Turns a feature name into its enum member by comparing it with the enum's name table, folding
 * only ASCII A to Z so that the locale has no influence.
 */
#include "CoreLogic/BattlePass/BattlePassFeature.h"

#include "Common/EnumNames.h"

namespace TW::RH::CoreLogic::BattlePass {

std::optional<BattlePassFeature> BattlePassFeatureUtils::Parse(std::string_view name) {
  const auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; };
  for (const auto& [feature, text] : TW::RH::Common::kEnumNames<BattlePassFeature>) {
    // Equal lengths keep name[i] in range below.
    if (text.size() != name.size()) continue;
    bool same = true;
    for (size_t i = 0; i < text.size() && same; ++i) same = lower(text[i]) == lower(name[i]);
    if (same) return feature;
  }
  return std::nullopt;
}

}  // namespace TW::RH::CoreLogic::BattlePass
