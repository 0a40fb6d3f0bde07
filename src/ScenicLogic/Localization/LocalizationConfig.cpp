/*
 * Answers questions about the configured languages by scanning their list in order, so list order
 * decides between duplicates and shapes the font list.
 */
#include "ScenicLogic/Localization/LocalizationConfig.h"

#include <algorithm>

namespace TW::RH::ScenicLogic::Localization {

const LocalizationAssetInfo* LocalizationConfig::Find(DeviceLanguage language) const {
  for (const auto& entry : localizations_) {
    // The pointer leads into localizations_ and is valid as long as the config and its list stay
    // in place.
    if (entry.Language == language) return &entry;
  }
  return nullptr;
}

std::string LocalizationConfig::GetFontAssetNameForLocalization(DeviceLanguage language) const {
  const LocalizationAssetInfo* entry = Find(language);
  return entry != nullptr ? entry->RequiredFallbackFont : std::string();
}

std::vector<std::string> LocalizationConfig::GetBundledFallbackFontAssetsList() const {
  std::vector<std::string> names;
  for (const auto& entry : localizations_) {
    if (entry.RequiredFallbackFont.empty()) continue;
    // Entries with fonts A, none, B, A give A, B: the first use fixes a font's position.
    if (std::find(names.begin(), names.end(), entry.RequiredFallbackFont) == names.end())
      names.push_back(entry.RequiredFallbackFont);
  }
  return names;
}

}  // namespace TW::RH::ScenicLogic::Localization
