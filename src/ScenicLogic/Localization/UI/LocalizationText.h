// Binds a label to a localisation key: put it beside a Text widget in a template,
//   {"type": "LocalizationText", "key": "Window_settings_title",
//    "LocalizationProperties": [{"Language": "Russian", "FontSize": {"Override": true, "Value": 20}}]}
// and the label shows the key's text in the current language, in the language's font, with the
// metrics given for that language (the authored ones otherwise). It refreshes when it becomes active
// and whenever the language changes; the setters refresh at once.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Engine/Ui/Widget.h"
#include "ScenicLogic/Injection/IInjectableComponent.h"
#include "ScenicLogic/Localization/DeviceLanguage.h"

namespace TW::RH::Engine::Ui {
class Text;
}

namespace TW::RH::ScenicLogic::Localization {

class LocalizationManager;

struct PropInfo {
  bool Override = false;
  float Value = 0.0f;
};

// Per-language metrics of a label. The interface draws font sizes; line and character spacing are kept
// for languages that need them once the text renderer supports them.
struct FontInfo {
  DeviceLanguage Language = DeviceLanguage::Unknown;
  PropInfo FontSize;
  PropInfo LineSpacing;
  PropInfo CharacterSpacing;

  // The label's own metrics, every one marked to override, for the language Unknown.
  [[nodiscard]] static FontInfo CreateDefault(const Engine::Ui::Text& label);
  void ApplyToLabel(Engine::Ui::Text& label) const;
};

}  // namespace TW::RH::ScenicLogic::Localization

namespace TW::RH::ScenicLogic::Localization::UI {

class LocalizationText final : public Engine::Ui::WidgetOf<LocalizationText>,
                               public Injection::IInjectableComponent {
 public:
  static constexpr const char* kTypeName = "LocalizationText";
  [[nodiscard]] const std::string& Key() const { return key_; }
  // The label beside it; none when the element has no Text.
  [[nodiscard]] Engine::Ui::Text* Text() const;

  void ChangeLocalizationKey(std::string key);
  void SetLocalizationArgs(std::string arg);
  void SetLocalizationArgs(std::vector<std::string> args);
  // Writes the current language's metrics, font and text into the label. An empty or blank key leaves
  // the label's text alone. Does nothing without a label or a localisation service.
  void UpdateTranslation();
  // Takes the localisation service, at the first translation.
  void InjectServices(CoreLogic::Container::IServiceProvider& provider) override;

  [[nodiscard]] const std::vector<FontInfo>& LocalizationProperties() const {
    return localizationProperties_;
  }

  void Tick(float seconds) override;
  void Read(const nlohmann::json& fields) override;

 private:
  std::string key_;
  std::vector<FontInfo> localizationProperties_;
  FontInfo originalFontInfo_;
  std::shared_ptr<LocalizationManager> localizationManager_;
  bool isInitialized_ = false;
  std::vector<std::string> localizationArgs_;
  // The manager's revision the label shows; refreshed when it moves on.
  uint64_t shownRevision_ = 0;
};

}  // namespace TW::RH::ScenicLogic::Localization::UI
