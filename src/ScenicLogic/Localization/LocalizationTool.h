// Loads the localisation configuration and the language tables, keeps each parsed language for the run,
// answers lookups in the current language, and puts the downloadable fallback fonts into the base fonts.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "Engine/Tasks/Task.h"
#include "ScenicLogic/Localization/DeviceLanguage.h"
#include "ScenicLogic/Localization/FontAsset.h"
#include "ScenicLogic/Localization/IFontBundles.h"
#include "ScenicLogic/Localization/LocalizationConfig.h"

namespace TW::RH::Engine {
class Resources;
}

namespace TW::RH::ScenicLogic::Localization {

// One loaded language: its texts and its base font.
struct LocalizationData {
  DeviceLanguage Language = DeviceLanguage::Unknown;
  std::unordered_map<std::string, std::string> Translations;
  std::shared_ptr<FontAsset> Font;
};

class LocalizationTool {
 public:
  static constexpr std::string_view LocalizationPath = "Localization";
  static constexpr std::string_view LocalizationConfigFilename = "LocalizationConfig";

  // Loads the configuration at once; throws std::runtime_error when it is missing or malformed.
  // `bundles` may be null: no downloadable font is then ever on the device.
  LocalizationTool(std::shared_ptr<const Engine::Resources> resources, std::shared_ptr<IFontBundles> bundles);

  // The language's data, parsed from its table and kept. Throws std::runtime_error for a language the
  // configuration does not list or a table that is not a JSON object of strings.
  const LocalizationData& LoadData(DeviceLanguage language);
  // Makes the language's data current (from the cache, else loaded).
  void Initialize(DeviceLanguage language);

  // The key's text in the current language; the key itself, with a warning, when it is missing.
  [[nodiscard]] std::string GetTranslation(std::string_view key) const;

  [[nodiscard]] bool IsLanguageAvailable(DeviceLanguage language) const {
    return config_.Find(language) != nullptr;
  }
  [[nodiscard]] std::shared_ptr<FontAsset> GetFontForLocalization(DeviceLanguage language) const;
  // None when the language is not listed.
  [[nodiscard]] const LocalizationLanguageNameSpriteInfo* GetFontSpritesForLocalization(
      DeviceLanguage language) const;
  // The listed languages in list order, each once.
  [[nodiscard]] std::vector<DeviceLanguage> AllowedLanguages() const;
  [[nodiscard]] const LocalizationConfig& Config() const { return config_; }

  // Whether the language's base font has its downloadable fallback font, adding it when its bundle is on
  // the device. True for a language that needs none.
  bool CheckIfFontAssetDownloaded(DeviceLanguage language);
  // Downloads every language's downloadable fallback font, one after another, takes them out of the
  // target's base font, puts the target's own back when it is on the device, then runs `callback`.
  // When `superseded` answers true once the downloads are done, the fonts are left alone and the
  // callback does not run. Runs on the frame loop; nobody awaits it.
  [[nodiscard]] Engine::Tasks::Task<> DownloadAndSetFontAssetsAsync(DeviceLanguage language,
                                                                    std::function<void()> callback,
                                                                    std::function<bool()> superseded = {});

  // The language made current last (the one warnings name).
  [[nodiscard]] DeviceLanguage CurrentLanguage() const { return currentLanguage_; }
  [[nodiscard]] const LocalizationData* CurrentLanguageData() const { return currentLanguageData_; }
  [[nodiscard]] std::shared_ptr<FontAsset> CurrentFontAsset() const;

 private:
  static void RemoveMissingFallbacks(FontAsset& font);

  std::shared_ptr<const Engine::Resources> resources_;
  std::shared_ptr<IFontBundles> bundles_;
  LocalizationConfig config_;
  std::map<std::string, std::shared_ptr<FontAsset>> baseFonts_;
  std::map<DeviceLanguage, LocalizationData> localizations_;
  const LocalizationData* currentLanguageData_ = nullptr;
  DeviceLanguage currentLanguage_ = DeviceLanguage::Unknown;
  // Downloads that resume after the tool is gone stop at once.
  std::shared_ptr<const bool> alive_ = std::make_shared<const bool>(true);
};

}  // namespace TW::RH::ScenicLogic::Localization
