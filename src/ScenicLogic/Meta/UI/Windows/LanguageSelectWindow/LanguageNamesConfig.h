// The localisation key of each language's display name, as authored in "Settings/LanguageNamesConfig":
//   {"_languageNames": [{"language": "English", "localizationKey": "Language_name_english"}, ...]}
// The settings window's language button and the language list read the same asset.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "Common/EnumNames.h"
#include "Common/Json/Fields.h"
#include "ScenicLogic/Localization/DeviceLanguage.h"

namespace TW::RH::Engine {
class Log;
class Resources;
}  // namespace TW::RH::Engine

namespace TW::RH::ScenicLogic::Meta::UI::Windows::LanguageSelectWindow {

struct LanguageName {
  Localization::DeviceLanguage language = Localization::DeviceLanguage::Unknown;
  std::string localizationKey;

  [[nodiscard]] Localization::DeviceLanguage Language() const { return language; }
  [[nodiscard]] const std::string& LocalizationKey() const { return localizationKey; }

  // Keys: ScenicLogic/Meta/MetaFields.cpp
  static const Json::Fields<LanguageName>& JsonFields();
};

class LanguageNamesConfig {
 public:
  LanguageNamesConfig() = default;
  LanguageNamesConfig(std::vector<LanguageName> languageNames, Engine::Log* log)
      : languageNames_(std::move(languageNames)), log_(log) {}

  // The asset at `path`; an empty config when it is missing or unreadable (reported by the resources).
  [[nodiscard]] static std::shared_ptr<LanguageNamesConfig> Load(const Engine::Resources& resources,
                                                                 std::string_view path, Engine::Log* log);

  // The key of `language`'s name; a language not listed is logged and answers the empty text. The map is
  // built on the first lookup, where a language listed twice is logged and keeps its first entry.
  [[nodiscard]] std::string GetLocalizationKeyForNameOfLanguage(Localization::DeviceLanguage language);

  // Keys: ScenicLogic/Meta/MetaFields.cpp
  static const Json::Fields<LanguageNamesConfig>& JsonFields();

 private:
  void MakeSureCollectionIsInitied();
  void LogError(const std::string& text) const;

  std::vector<LanguageName> languageNames_;
  std::unique_ptr<std::unordered_map<Localization::DeviceLanguage, std::string>>
      nameLocalizationKeyByLanguage_;
  Engine::Log* log_ = nullptr;
};

}  // namespace TW::RH::ScenicLogic::Meta::UI::Windows::LanguageSelectWindow
