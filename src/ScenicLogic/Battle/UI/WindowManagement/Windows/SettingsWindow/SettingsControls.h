// The controls of the settings window, each a widget that starts on its first tick:
//  - LanguageSettingsButton: its label names the current language and follows every change; a click
//    opens the language popup. Fields: "buttonText", "popUpWindow", "languageNamesConfig" (a content path).
//  - QualitySettingsButton: its label names the current quality level; a click opens the quality popup.
//    Fields: "buttonText" (an element with a LocalizationText), "popUpWindow".
//  - PlayerIdUiController: shows the player's per-install identifier (or the not-signed-in text with the
//    button off when there is none); a tap copies it and shows "copyText" for 1 s, fading it out over
//    the next second (real time: the window pauses the game). Fields: "idButton", "text", "copyText".
//  - VersionUiController: "<localizationKey's text> <version>_<A/B group>". Fields: "text",
//    "localizationKey".
// Paths below the widget's element; "popUpWindow" is a path from the root of the window's own tree.
#pragma once

#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>

#include "Common/Signal.h"
#include "Engine/Tween/Tween.h"
#include "Engine/Ui/Fresh.h"
#include "Engine/Ui/Stream.h"
#include "Engine/Ui/Widget.h"
#include "ScenicLogic/Injection/IInjectableComponent.h"

namespace TW::RH::Engine {
class IClipboard;
class Log;
class Resources;
}  // namespace TW::RH::Engine
namespace TW::RH::Engine::Ui {
class Text;
}
namespace TW::RH::ScenicLogic::Localization {
class LocalizationManager;
}
namespace TW::RH::ScenicLogic::Meta::UI::Windows::LanguageSelectWindow {
class LanguageNamesConfig;
}
namespace TW::RH::ScenicLogic::Quality {
class QualityManager;
}
namespace TW::RH::ScenicLogic::Settings {
struct InstallInfo;
}

namespace TW::RH::ScenicLogic::Battle::UI::WindowManagement::Windows::SettingsWindow {

// The first tick is the start; copies keep their authored fields and start on their own.
class SettingsControl : public Engine::Ui::Widget, public Injection::IInjectableComponent {
 public:
  void Tick(float seconds) override;

 protected:
  SettingsControl() = default;
  SettingsControl(const SettingsControl&) = default;
  // Runs at the first tick, after the control took its services.
  virtual void Start() = 0;
  // The element at `path` from the nearest ancestor that holds it (the window's root).
  [[nodiscard]] Engine::Ui::Element* FromRoot(std::string_view path) const;

 private:
  Engine::Ui::Fresh<bool> started_ = false;
};

class LanguageSettingsButton final : public SettingsControl {
 public:
  static constexpr const char* kTypeName = "LanguageSettingsButton";

  LanguageSettingsButton() = default;
  LanguageSettingsButton(const LanguageSettingsButton&) = default;
  [[nodiscard]] std::unique_ptr<Engine::Ui::Widget> Clone() const override {
    return std::make_unique<LanguageSettingsButton>(*this);
  }
  // Keys: ScenicLogic/Battle/UI/UIFields.cpp
  static const Json::Fields<LanguageSettingsButton>& JsonFields();

  void ActualizeButtonText();
  void OnClicked() { OpenLanguageSelectWindow(); }
  void OpenLanguageSelectWindow();
  [[nodiscard]] std::string GetLocalizationKeyForCurrentLanguageName() const;

 protected:
  void InjectServices(CoreLogic::Container::IServiceProvider& provider) override;
  void Start() override;

 private:
  std::string buttonText_;
  std::string popUpWindow_;
  std::string languageNamesConfig_;
  Engine::Ui::Fresh<std::shared_ptr<Meta::UI::Windows::LanguageSelectWindow::LanguageNamesConfig>>
      namesConfig_;
  Engine::Ui::Fresh<std::shared_ptr<Localization::LocalizationManager>> localization_;
  Engine::Ui::Fresh<std::shared_ptr<Engine::Resources>> resources_;
  Engine::Ui::Fresh<std::shared_ptr<Engine::Log>> log_;
  Engine::Ui::Fresh<Connection> changed_;
  Engine::Ui::Fresh<Engine::Ui::Subscription> click_;
};

class QualitySettingsButton final : public SettingsControl {
 public:
  static constexpr const char* kTypeName = "QualitySettingsButton";

  QualitySettingsButton() = default;
  QualitySettingsButton(const QualitySettingsButton&) = default;
  [[nodiscard]] std::unique_ptr<Engine::Ui::Widget> Clone() const override {
    return std::make_unique<QualitySettingsButton>(*this);
  }
  // Keys: ScenicLogic/Battle/UI/UIFields.cpp
  static const Json::Fields<QualitySettingsButton>& JsonFields();

  void SetQualitySetting(int32_t level);
  void OnClicked();

 protected:
  void InjectServices(CoreLogic::Container::IServiceProvider& provider) override;
  void Start() override;

 private:
  std::string buttonText_;
  std::string popUpWindow_;
  Engine::Ui::Fresh<std::shared_ptr<Quality::QualityManager>> qualityManager_;
  Engine::Ui::Fresh<Connection> changed_;
  Engine::Ui::Fresh<Engine::Ui::Subscription> click_;
};

class PlayerIdUiController final : public SettingsControl {
 public:
  static constexpr const char* kTypeName = "PlayerIdUiController";
  static constexpr std::string_view EmptyIdKey = "Window_settings_not_authenticated";

  PlayerIdUiController() = default;
  PlayerIdUiController(const PlayerIdUiController&) = default;
  ~PlayerIdUiController() override;
  [[nodiscard]] std::unique_ptr<Engine::Ui::Widget> Clone() const override {
    return std::make_unique<PlayerIdUiController>(*this);
  }
  // Keys: ScenicLogic/Battle/UI/UIFields.cpp
  static const Json::Fields<PlayerIdUiController>& JsonFields();

  void ActualizeText();
  void CopyId();
  void StopCopyId();
  void OnLocalizationChanged() { ActualizeText(); }

 protected:
  void InjectServices(CoreLogic::Container::IServiceProvider& provider) override;
  void Start() override;

 private:
  [[nodiscard]] Engine::Ui::Text* Label() const;

  std::string idButton_;
  std::string text_;
  std::string copyText_;
  Engine::Ui::Fresh<std::shared_ptr<const Settings::InstallInfo>> install_;
  Engine::Ui::Fresh<std::shared_ptr<Localization::LocalizationManager>> localization_;
  Engine::Ui::Fresh<std::shared_ptr<Engine::Tween::TweenManager>> tweens_;
  Engine::Ui::Fresh<std::shared_ptr<Engine::IClipboard>> clipboard_;
  Engine::Ui::Fresh<Connection> changed_;
  Engine::Ui::Fresh<Engine::Ui::Subscription> click_;
  Engine::Ui::Fresh<Engine::Tween::Sequence> tween_;
};

class VersionUiController final : public SettingsControl {
 public:
  static constexpr const char* kTypeName = "VersionUiController";

  VersionUiController() = default;
  VersionUiController(const VersionUiController&) = default;
  [[nodiscard]] std::unique_ptr<Engine::Ui::Widget> Clone() const override {
    return std::make_unique<VersionUiController>(*this);
  }
  // Keys: ScenicLogic/Battle/UI/UIFields.cpp
  static const Json::Fields<VersionUiController>& JsonFields();

  void ActualizeText();
  [[nodiscard]] std::string GenerateTextValue() const;
  [[nodiscard]] std::string LocalizedPlayerIdPrefix() const;
  void OnLocalizationChanged() { ActualizeText(); }

 protected:
  void InjectServices(CoreLogic::Container::IServiceProvider& provider) override;
  void Start() override;

 private:
  std::string text_;
  std::string localizationKey_;
  Engine::Ui::Fresh<std::shared_ptr<const Settings::InstallInfo>> install_;
  Engine::Ui::Fresh<std::shared_ptr<Localization::LocalizationManager>> localization_;
  Engine::Ui::Fresh<Connection> changed_;
};

}  // namespace TW::RH::ScenicLogic::Battle::UI::WindowManagement::Windows::SettingsWindow
