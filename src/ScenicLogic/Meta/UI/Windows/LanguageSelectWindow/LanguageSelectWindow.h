// The language list: one LanguageSelectButton per language the game offers, built from the button
// template under the container when the list is created. A press switches the language and the list
// stays open, the current language's button highlighted; the close button and the back key hide it.
// It grows in and shrinks out (real time); its element is inactive while hidden.
// Template (on the popup's root, beside Canvas and CanvasGroup): {"type": "LanguageSelectWindow",
//  "buttonTemplate": "Panel/buttonTemplate", "buttonsContainer": "Panel/buttons", "closeButton": "...",
//  "languageNamesConfig": "Settings/LanguageNamesConfig", "animationTarget": "Panel",
//  "animationSettings": {"duration": 0.2, "scale": [0.2, 0.2, 1]}}.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Engine/Ui/Fresh.h"
#include "Engine/Ui/Stream.h"
#include "ScenicLogic/Meta/UI/Windows/PopUpWindow.h"
#include "ScenicLogic/Meta/WindowShowHideAnimation.h"

namespace TW::RH::ScenicLogic::Localization {
class LocalizationManager;
}

namespace TW::RH::ScenicLogic::Meta::UI::Windows::LanguageSelectWindow {

class LanguageNamesConfig;

class LanguageSelectWindow final : public PopUpWindow {
 public:
  static constexpr const char* kTypeName = "LanguageSelectWindow";
  LanguageSelectWindow() = default;
  LanguageSelectWindow(const LanguageSelectWindow&) = default;
  ~LanguageSelectWindow() override;
  [[nodiscard]] std::unique_ptr<Engine::Ui::Widget> Clone() const override {
    return std::make_unique<LanguageSelectWindow>(*this);
  }
  // Keys: ScenicLogic/Meta/UI/Windows/WindowsFields.cpp
  static const Json::Fields<LanguageSelectWindow>& JsonFields();

  void OnCloseButtonPressed();

 protected:
  void InjectServices(CoreLogic::Container::IServiceProvider& provider) override;
  void OnCreated() override;
  Engine::Tasks::Task<> ProcessShowAsync() override;
  Engine::Tasks::Task<> ProcessHideAsync() override;
  void OnClickBackButton() override;

 private:
  std::string buttonTemplate_;
  std::string buttonsContainer_;
  std::string closeButton_;
  std::string languageNamesConfig_;
  std::string animationTarget_;
  ImmersionShowHideAnimation::Settings animationSettings_;
  Engine::Ui::Fresh<std::shared_ptr<Localization::LocalizationManager>> localization_;
  Engine::Ui::Fresh<std::shared_ptr<LanguageNamesConfig>> namesConfig_;
  Engine::Ui::Fresh<std::shared_ptr<Engine::Tween::TweenManager>> tweens_;
  Engine::Ui::Fresh<std::unique_ptr<WindowShowHideAnimation>> showHideAnimation_;
  Engine::Ui::Fresh<Engine::Ui::Subscription> closeClick_;
};

}  // namespace TW::RH::ScenicLogic::Meta::UI::Windows::LanguageSelectWindow
