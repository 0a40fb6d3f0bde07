// The language popup: one button per offered language, labelled with the language's own name; a tap
// switches to that language and closes the popup, as do its close button and the back key.
// Template (on the popup's root, beside Canvas and CanvasGroup): {"type": "LanguageSelectWindow",
//  "buttonTemplate": "Panel/buttonTemplate", "buttonsContainer": "Panel/buttons", "closeButton": "...",
//  "languageNames": [{"language": "English", "key": "Language_name_english"}, ...]}.
#pragma once

#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "Engine/Ui/Stream.h"
#include "ScenicLogic/Localization/DeviceLanguage.h"
#include "ScenicLogic/Meta/UI/Windows/PopUpWindow.h"

namespace TW::RH::ScenicLogic::Localization {
class LocalizationManager;
}

namespace TW::RH::ScenicLogic::Meta::UI::Windows::LanguageSelectWindow {

// The localisation key of each language's name.
struct LanguageNamesConfig {
  struct Entry {
    Localization::DeviceLanguage language = Localization::DeviceLanguage::Unknown;
    std::string key;
  };
  std::vector<Entry> entries;

  // Reads [{"language": "English", "key": "..."}]; unknown languages are skipped.
  void Read(const nlohmann::json& list);
  // The key of `language`; empty when it is not listed.
  [[nodiscard]] std::string KeyFor(Localization::DeviceLanguage language) const;
};

class LanguageSelectWindow final : public PopUpWindow {
 public:
  LanguageSelectWindow() = default;
  LanguageSelectWindow(const LanguageSelectWindow& other)
      : PopUpWindow(other),
        buttonTemplate_(other.buttonTemplate_),
        buttonsContainer_(other.buttonsContainer_),
        closeButton_(other.closeButton_),
        languageNames_(other.languageNames_) {}
  [[nodiscard]] std::unique_ptr<Engine::Ui::Widget> Clone() const override {
    return std::make_unique<LanguageSelectWindow>(*this);
  }
  void Read(const nlohmann::json& fields) override;

  void SelectLanguage(Localization::DeviceLanguage language);

 protected:
  void Inject() override;
  void OnCreated() override;
  Engine::Tasks::Task<> ProcessShowAsync() override;
  Engine::Tasks::Task<> ProcessHideAsync() override;
  void OnClickBackButton() override;

 private:
  std::string buttonTemplate_;
  std::string buttonsContainer_;
  std::string closeButton_;
  LanguageNamesConfig languageNames_;
  std::shared_ptr<Localization::LocalizationManager> localization_;
  std::vector<Engine::Ui::Subscription> clicks_;
};

}  // namespace TW::RH::ScenicLogic::Meta::UI::Windows::LanguageSelectWindow
