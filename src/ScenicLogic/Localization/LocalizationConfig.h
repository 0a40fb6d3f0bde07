// The languages the game offers and what each needs: "Localization/LocalizationConfig" in the packed
// content,
//   {"_localizations": [{"Language": "English", "File": "Localization/English", "BaseFont": "DejaVuSans",
//                        "RequiredFallbackFont": "", "SpritesInfo": {"DefaultSprite": "...",
//                        "HighlightedSprite": "..."}}]}
// "File" is the resource path of the language's table, a JSON object of key to text. "BaseFont" names
// the font every label uses while the language is current (languages may share one);
// "RequiredFallbackFont" a font from a downloadable content bundle that supplies the language's extra
// glyphs, empty when it needs none. A language listed twice is taken from its first entry.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "Common/EnumNames.h"
#include "Common/Json/Fields.h"
#include "ScenicLogic/Localization/DeviceLanguage.h"

namespace TW::RH::ScenicLogic::Localization {

// Two pictures of a language's own name, for the language selection.
struct LocalizationLanguageNameSpriteInfo {
  std::string DefaultSprite;
  std::string HighlightedSprite;

  // Keys: ScenicLogic/Localization/LocalizationFields.cpp
  static const Json::Fields<LocalizationLanguageNameSpriteInfo>& JsonFields();
};

struct LocalizationAssetInfo {
  DeviceLanguage Language = DeviceLanguage::Unknown;
  std::string File;
  std::string BaseFont;
  std::string RequiredFallbackFont;
  LocalizationLanguageNameSpriteInfo SpritesInfo;

  // Keys: ScenicLogic/Localization/LocalizationFields.cpp
  static const Json::Fields<LocalizationAssetInfo>& JsonFields();
};

class LocalizationConfig {
 public:
  LocalizationConfig() = default;
  explicit LocalizationConfig(std::vector<LocalizationAssetInfo> localizations)
      : localizations_(std::move(localizations)) {}

  [[nodiscard]] const std::vector<LocalizationAssetInfo>& AvailableLocalizations() const {
    return localizations_;
  }
  // The first entry of the language, or none.
  [[nodiscard]] const LocalizationAssetInfo* Find(DeviceLanguage language) const;
  // The language's downloadable fallback font name; empty when it needs none or is not listed.
  [[nodiscard]] std::string GetFontAssetNameForLocalization(DeviceLanguage language) const;
  // Every language's downloadable fallback font, each once, in list order, without empty names.
  [[nodiscard]] std::vector<std::string> GetBundledFallbackFontAssetsList() const;

  // Keys: ScenicLogic/Localization/LocalizationFields.cpp
  static const Json::Fields<LocalizationConfig>& JsonFields();

 private:
  std::vector<LocalizationAssetInfo> localizations_;
};

}  // namespace TW::RH::ScenicLogic::Localization
