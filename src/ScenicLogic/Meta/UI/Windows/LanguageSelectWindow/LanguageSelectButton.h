// One language of the language list. Highlighted while its language is the current one: the button's
// image takes "spriteIfHighlighted" (else "spriteIfUnHighlighted") and the name picture the language's
// highlighted (else default) sprite of the localisation config. A press on another language switches to
// it; the highlight follows once the switch has completed. The label under the name picture names the
// language in text.
//   {"type": "LanguageSelectButton", "buttonImage": "", "languageNameImage": "name", "label": "label",
//    "spriteIfHighlighted": "...", "spriteIfUnHighlighted": "..."}
// Paths below the widget's element (empty: the element itself); the element carries the Button.
#pragma once

#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "Common/Signal.h"
#include "Engine/Ui/Fresh.h"
#include "Engine/Ui/Stream.h"
#include "Engine/Ui/Widget.h"
#include "ScenicLogic/Localization/DeviceLanguage.h"

namespace TW::RH::ScenicLogic::Localization {
class LocalizationManager;
}

namespace TW::RH::ScenicLogic::Meta::UI::Windows::LanguageSelectWindow {

class LanguageNamesConfig;

class LanguageSelectButton final : public Engine::Ui::Widget {
 public:
  static constexpr const char* kTypeName = "LanguageSelectButton";
  LanguageSelectButton() = default;
  // A copy keeps the authored fields and is set up on its own.
  LanguageSelectButton(const LanguageSelectButton&) = default;
  [[nodiscard]] std::unique_ptr<Engine::Ui::Widget> Clone() const override {
    return std::make_unique<LanguageSelectButton>(*this);
  }
  // Keys: ScenicLogic/Meta/UI/Windows/WindowsFields.cpp
  static const Json::Fields<LanguageSelectButton>& JsonFields();

  void Setup(std::shared_ptr<Localization::LocalizationManager> localization,
             std::shared_ptr<LanguageNamesConfig> namesConfig, Localization::DeviceLanguage language);

  [[nodiscard]] bool IsHighlighted() const { return isHighlighted_; }
  void SetIsHighlighted(bool highlighted);
  [[nodiscard]] Localization::DeviceLanguage RepresentedLanguage() const { return representedLanguage_; }

 private:
  void ApplyLook();
  void OnLocalizationChanged();
  void OnPressed();

  std::string buttonImage_;
  std::string languageNameImage_ = "name";
  std::string label_ = "label";
  std::string spriteIfHighlighted_;
  std::string spriteIfUnHighlighted_;
  Engine::Ui::Fresh<std::shared_ptr<Localization::LocalizationManager>> localization_;
  Engine::Ui::Fresh<std::shared_ptr<LanguageNamesConfig>> namesConfig_;
  Engine::Ui::Fresh<Localization::DeviceLanguage> representedLanguage_ =
      Localization::DeviceLanguage::Unknown;
  Engine::Ui::Fresh<bool> isHighlighted_ = false;
  Engine::Ui::Fresh<Connection> changed_;
  Engine::Ui::Fresh<Engine::Ui::Subscription> click_;
};

}  // namespace TW::RH::ScenicLogic::Meta::UI::Windows::LanguageSelectWindow
