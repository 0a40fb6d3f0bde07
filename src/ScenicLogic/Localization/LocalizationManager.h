// Every visible text by key in the current language, and the current language's font: the saved
// language, the choice at first start (the system language when offered, else English), switching with
// the downloadable fallback fonts a language needs, and formatting of texts with arguments.
//
//  - Whoever writes a translated text into a label also gives the label CurrentFontAsset (Translate
//    does both). A missing key shows the key itself and logs a warning naming the language.
//  - OnLocalizationChanged is raised after every change of language (also a repeat of the same one);
//    labels refresh on it. Revision() counts those changes for views that poll.
//  - A switch takes effect when the fonts it needs are downloaded; of several switches the last request
//    wins, whatever order their downloads finish in.
//  - At a start whose language still misses its downloadable font, English is shown until the font
//    arrives; the saved record keeps the player's language meanwhile.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

#include "Common/Signal.h"
#include "CoreLogic/Equipment/Rarity.h"
#include "CoreLogic/StateManager.h"
#include "CoreLogic/TypeNames.h"
#include "ScenicLogic/Localization/DeviceLanguage.h"
#include "ScenicLogic/Localization/LocalizationTool.h"

namespace TW::RH::Engine::Ui {
class Text;
}

namespace TW::RH::ScenicLogic::Localization::State {
class LocalizationManagerState;
}

namespace TW::RH::CoreLogic {
extern template class StateManager<ScenicLogic::Localization::State::LocalizationManagerState>;
}

namespace TW::RH::ScenicLogic::Localization {

// What the manager needs besides the usual manager services; the application root registers one.
struct LocalizationEnvironment {
  std::shared_ptr<const Engine::Resources> Resources;
  // May be null: no downloadable font is ever found.
  std::shared_ptr<IFontBundles> Bundles;
  DeviceLanguage SystemLanguage = DeviceLanguage::Unknown;
};

class LocalizationManager final : public CoreLogic::StateManager<State::LocalizationManagerState> {
 public:
  static constexpr std::string_view kFullTypeName = CoreLogic::TypeNames::LocalizationManager;
  static constexpr DeviceLanguage DefaultLanguage = DeviceLanguage::English;

  // Loads the configuration at once; throws std::runtime_error when it cannot.
  LocalizationManager(std::shared_ptr<CoreLogic::StateLoading::IStateProvider> state,
                      std::shared_ptr<CoreLogic::ILog> log,
                      std::shared_ptr<CoreLogic::Events::EventManager> eventManager,
                      std::shared_ptr<const LocalizationEnvironment> environment);

  [[nodiscard]] std::string_view FullTypeName() const override { return kFullTypeName; }

  // The language shown now.
  [[nodiscard]] DeviceLanguage CurrentLanguage() const { return shownLanguage_; }
  // The player's language as saved (differs from the shown one while its font is missing at start).
  [[nodiscard]] DeviceLanguage SavedLanguage() const;
  [[nodiscard]] std::vector<DeviceLanguage> AllowedLanguages() const { return tool_.AllowedLanguages(); }
  [[nodiscard]] std::shared_ptr<FontAsset> CurrentFontAsset() const { return tool_.CurrentFontAsset(); }
  // The current font's name, the one labels are given; empty before a language is current.
  [[nodiscard]] std::string CurrentFontName() const;

  [[nodiscard]] std::string GetTranslation(std::string_view key) const { return tool_.GetTranslation(key); }
  // The text used as a composite format ("{0}", "{1}"...) with the arguments; always formats.
  template <class... Args>
  [[nodiscard]] std::string GetTranslation(std::string_view key, const Args&... args) const {
    return Format(GetTranslation(key), {fmt::to_string(args)...});
  }
  [[nodiscard]] std::string GetTranslation(std::string_view key, const std::vector<std::string>& args) const {
    return Format(GetTranslation(key), args);
  }
  [[nodiscard]] std::string GetTranslation(CoreLogic::Equipment::Rarity rarity) const;

  // Sets the label's text to the key's text, then its font to the current font.
  void Translate(Engine::Ui::Text& label, std::string_view key) const;
  void Translate(Engine::Ui::Text& label, std::string_view key, const std::string& arg) const;
  // Formats only when `args` is not empty.
  void Translate(Engine::Ui::Text& label, std::string_view key, const std::vector<std::string>& args) const;
  void Translate(Engine::Ui::Text& label, CoreLogic::Equipment::Rarity rarity) const;

  // None when the language is not offered.
  [[nodiscard]] const LocalizationLanguageNameSpriteInfo* GetSpritesForLanguage(
      DeviceLanguage language) const {
    return tool_.GetFontSpritesForLocalization(language);
  }
  // Returns at once; the language becomes current when its fonts are downloaded, and is saved then.
  // Nothing happens for a language not offered or the language last asked for.
  void SwitchLanguage(DeviceLanguage language);
  // The language when offered, else English.
  [[nodiscard]] DeviceLanguage ValidateLanguage(DeviceLanguage language) const {
    return tool_.IsLanguageAvailable(language) ? language : DefaultLanguage;
  }

  // The largest width or precision a text's field may ask for ("{0:>12}", "{0:.3}").
  static constexpr int32_t kMaxFieldSize = 64;

  // Composite formatting: "{0}" takes the first argument. A format that does not fit its arguments, or
  // whose field asks for a width or precision above kMaxFieldSize, gives the text unformatted, with a
  // warning.
  [[nodiscard]] static std::string Format(const std::string& format, const std::vector<std::string>& args);

  Signal<> OnLocalizationChanged;
  [[nodiscard]] uint64_t Revision() const { return revision_; }

  void Dispose() override;

 protected:
  void CreateNewState() override;
  void OnStateLoaded() override;

 private:
  // Makes the language current and raises OnLocalizationChanged; `save` also writes it into the record.
  void Initialize(DeviceLanguage language, bool save);
  void InternalTranslate(Engine::Ui::Text& label, std::string text) const;

  std::shared_ptr<const LocalizationEnvironment> environment_;
  LocalizationTool tool_;
  DeviceLanguage shownLanguage_ = DeviceLanguage::Unknown;
  // The language of the newest request (start-up or switch) and its number: only that request applies.
  DeviceLanguage requestedLanguage_ = DeviceLanguage::Unknown;
  uint64_t requestGeneration_ = 0;
  uint64_t revision_ = 0;
  std::shared_ptr<const bool> alive_ = std::make_shared<const bool>(true);
};

}  // namespace TW::RH::ScenicLogic::Localization
