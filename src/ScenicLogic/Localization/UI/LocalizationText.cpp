/*
 * Fills a text label with the translation of a key and sets its font and size for the current
 * language. The setters and the template reader store the inputs, and UpdateTranslation turns them
 * into what the label shows. The first successful update fetches the manager and records the
 * label's own size; later ones reuse both. Tick compares the stored revision with the manager's,
 * so while nothing has changed a tick costs one comparison.
 */
#include "ScenicLogic/Localization/UI/LocalizationText.h"

#include <algorithm>
#include <cctype>

#include <nlohmann/json.hpp>

#include "Engine/Ui/Element.h"
#include "Engine/Ui/Text.h"
#include "ScenicLogic/Injection/ScenicInjector.h"
#include "ScenicLogic/Localization/LocalizationManager.h"

namespace TW::RH::ScenicLogic::Localization {

FontInfo FontInfo::CreateDefault(const Engine::Ui::Text& label) {
  FontInfo info;
  info.Language = DeviceLanguage::Unknown;
  info.FontSize = {true, label.FontSize()};
  info.LineSpacing = {true, 0.0f};
  info.CharacterSpacing = {true, 0.0f};
  return info;
}

void FontInfo::ApplyToLabel(Engine::Ui::Text& label) const {
  if (FontSize.Override) label.SetFontSize(FontSize.Value);
}

}  // namespace TW::RH::ScenicLogic::Localization

namespace TW::RH::ScenicLogic::Localization::UI {

namespace {

// Empty text counts as blank, since all_of holds for an empty range. The unsigned char parameter
// matters: std::isspace is undefined for negative values, which UTF-8 bytes above 127 give where
// char is signed.
bool IsBlank(const std::string& text) {
  return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c); });
}

// A missing key, or a value that is not an object, gives the default, which overrides nothing.
PropInfo ReadProp(const nlohmann::json& object, const char* key) {
  PropInfo prop;
  const auto it = object.find(key);
  if (it == object.end() || !it->is_object()) return prop;
  prop.Override = it->value("Override", false);
  prop.Value = it->value("Value", 0.0f);
  return prop;
}

}  // namespace

Engine::Ui::Text* LocalizationText::Text() const {
  return Owner().Get<Engine::Ui::Text>();
}

void LocalizationText::ChangeLocalizationKey(std::string key) {
  key_ = std::move(key);
  UpdateTranslation();
}

void LocalizationText::SetLocalizationArgs(std::string arg) {
  localizationArgs_ = {std::move(arg)};
  UpdateTranslation();
}

void LocalizationText::SetLocalizationArgs(std::vector<std::string> args) {
  localizationArgs_ = std::move(args);
  UpdateTranslation();
}

void LocalizationText::InjectServices(CoreLogic::Container::IServiceProvider& provider) {
  localizationManager_ = provider.GetService<LocalizationManager>();
}

void LocalizationText::UpdateTranslation() {
  if (Owner().IsDestroyed()) return;
  Engine::Ui::Text* label = Text();
  if (label == nullptr) return;
  if (!isInitialized_) {
    Injection::ScenicInjector::Inject(*this);
    // Without a manager the label stays uninitialised, so the next Tick tries again.
    if (!localizationManager_) return;
    // Taken before the first ApplyToLabel below, so that a language without an entry gets the
    // authored size back: authored 24, Russian 20, then English without an entry gives 24 again.
    originalFontInfo_ = FontInfo::CreateDefault(*label);
    isInitialized_ = true;
  }
  const DeviceLanguage language = localizationManager_->CurrentLanguage();
  // The first entry for the language wins if the list names it twice.
  const auto own = std::find_if(localizationProperties_.begin(), localizationProperties_.end(),
                                [language](const FontInfo& info) { return info.Language == language; });
  (own != localizationProperties_.end() ? *own : originalFontInfo_).ApplyToLabel(*label);
  const std::string font = localizationManager_->CurrentFontName();
  label->SetFont(font);
  // Recorded before the return for a blank key; otherwise a label without a key would run the
  // whole update at every tick.
  shownRevision_ = localizationManager_->Revision();
  if (IsBlank(key_)) return;
  std::string text = localizationArgs_.empty()
                         ? localizationManager_->GetTranslation(key_)
                         : localizationManager_->GetTranslation(key_, localizationArgs_);
  if (text == label->Value()) return;
  label->SetFont(font);
  label->SetValue(std::move(text));
}

// The order of the tests matters: the manager may be null until initialisation succeeds, and the
// short circuit keeps it from being used before then.
void LocalizationText::Tick(float /*seconds*/) {
  // Ticks run only while the element is active: a label shown again after a change catches up here.
  if (!isInitialized_ || shownRevision_ != localizationManager_->Revision()) UpdateTranslation();
}

void LocalizationText::Read(const nlohmann::json& fields) {
  const auto properties = fields.find("LocalizationProperties");
  if (properties == fields.end() || !properties->is_array()) return;
  // Cleared only once a new list is found, so fields without one keep the entries already held.
  localizationProperties_.clear();
  for (const auto& entry : *properties) {
    if (!entry.is_object()) continue;
    FontInfo info;
    const std::string language = entry.value("Language", std::string());
    // An unrecognised language name is stored as Unknown rather than dropped, so its entry matches
    // only while the current language is Unknown.
    info.Language =
        TW::RH::Common::EnumFromString<DeviceLanguage>(language).value_or(DeviceLanguage::Unknown);
    info.FontSize = ReadProp(entry, "FontSize");
    info.LineSpacing = ReadProp(entry, "LineSpacing");
    info.CharacterSpacing = ReadProp(entry, "CharacterSpacing");
    localizationProperties_.push_back(info);
  }
}

}  // namespace TW::RH::ScenicLogic::Localization::UI
