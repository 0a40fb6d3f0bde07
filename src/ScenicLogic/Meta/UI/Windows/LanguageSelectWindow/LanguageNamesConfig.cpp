/*
 * Turns an authored list of language names into a lookup from language to localisation key. Load
 * fills a config from an asset and attaches the log; the first lookup builds the map from the list
 * and later ones reuse it. The map is not rebuilt, so the list has to be complete before the first
 * lookup.
 */
#include "ScenicLogic/Meta/UI/Windows/LanguageSelectWindow/LanguageNamesConfig.h"

#include "Engine/Log.h"
#include "Engine/Resources.h"

namespace TW::RH::ScenicLogic::Meta::UI::Windows::LanguageSelectWindow {

using Localization::DeviceLanguage;

std::shared_ptr<LanguageNamesConfig> LanguageNamesConfig::Load(const Engine::Resources& resources,
                                                               std::string_view path, Engine::Log* log) {
  auto config = std::make_shared<LanguageNamesConfig>();
  // An empty path skips the resources and gives an empty config, not a null pointer.
  if (!path.empty())
    if (auto loaded = resources.Load<LanguageNamesConfig>(path)) *config = std::move(*loaded);
  // Set after the move assignment, which replaces the whole object and would overwrite a pointer
  // stored earlier.
  config->log_ = log;
  return config;
}

std::string LanguageNamesConfig::GetLocalizationKeyForNameOfLanguage(DeviceLanguage language) {
  MakeSureCollectionIsInitied();
  if (const auto it = nameLocalizationKeyByLanguage_->find(language);
      it != nameLocalizationKeyByLanguage_->end())
    return it->second;
  LogError("Language Names Config does not contain " + std::string(TW::RH::Common::EnumToString(language)) +
           " language!");
  return {};
}

void LanguageNamesConfig::MakeSureCollectionIsInitied() {
  // The pointer itself is the "built" flag, so even an empty list is processed only once.
  if (nameLocalizationKeyByLanguage_) return;
  nameLocalizationKeyByLanguage_ = std::make_unique<std::unordered_map<DeviceLanguage, std::string>>();
  // emplace does not overwrite: if English is listed with key A and then key B, the second call
  // returns false and A stays.
  for (const LanguageName& name : languageNames_)
    if (!nameLocalizationKeyByLanguage_->emplace(name.Language(), name.LocalizationKey()).second)
      LogError("Language Names config already contains " +
               std::string(TW::RH::Common::EnumToString(name.Language())) + " language!");
}

void LanguageNamesConfig::LogError(const std::string& text) const {
  if (log_ != nullptr) log_->Error(text);
}

}  // namespace TW::RH::ScenicLogic::Meta::UI::Windows::LanguageSelectWindow
