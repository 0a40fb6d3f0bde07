/*
 * Starts the settings widgets and keeps their labels in step with the language, the quality level
 * and the install data. The first tick injects a control's services and then calls its Start,
 * which connects to the signals it needs and draws the label once; after that the signals cause
 * the redraws. Elements are looked up by path at each use instead of being kept, so a path that
 * matches nothing just leaves that part idle. Services, connections and the running tween sit in
 * Fresh members, so a clone begins with its authored paths only and starts by itself.
 */
#include "ScenicLogic/Battle/UI/WindowManagement/Windows/SettingsWindow/SettingsControls.h"

#include <nlohmann/json.hpp>

#include "Engine/Clipboard.h"
#include "Engine/Log.h"
#include "Engine/Resources.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Element.h"
#include "Engine/Ui/Text.h"
#include "Engine/Ui/UiTweens.h"
#include "ScenicLogic/Common/UI/WidgetPaths.h"
#include "ScenicLogic/Defaults/ConstDefaults.h"
#include "ScenicLogic/Injection/ScenicInjector.h"
#include "ScenicLogic/Localization/LocalizationManager.h"
#include "ScenicLogic/Localization/UI/LocalizationText.h"
#include "ScenicLogic/Meta/UI/Windows/LanguageSelectWindow/LanguageNamesConfig.h"
#include "ScenicLogic/Meta/UI/Windows/LanguageSelectWindow/LanguageSelectWindow.h"
#include "ScenicLogic/Meta/UI/Windows/QualitySelectWindow/QualitySelectWindow.h"
#include "ScenicLogic/Quality/QualityManager.h"
#include "ScenicLogic/Settings/InstallInfo.h"

namespace TW::RH::ScenicLogic::Battle::UI::WindowManagement::Windows::SettingsWindow {

using ScenicLogic::Common::UI::ElementAt;
using ScenicLogic::Common::UI::WidgetAt;

namespace {

// Passes null through, so a popup path that finds nothing turns the click into a no-op.
template <class T>
T* PopUp(Engine::Ui::Element* element) {
  return element ? element->Get<T>() : nullptr;
}

}  // namespace

void SettingsControl::Tick(float) {
  if (started_) return;
  // The flag goes up before the work, so Start cannot run twice even if something inside it ticks
  // the control again. Injection has to come before Start, which reads the services.
  started_ = true;
  Injection::ScenicInjector::Inject(*this);
  Start();
}

Engine::Ui::Element* SettingsControl::FromRoot(std::string_view path) const {
  // An empty path means that no popup is set, so the tree is not searched.
  if (path.empty()) return nullptr;
  // The window's own root holds the path; in the game that root sits below the interface's.
  for (Engine::Ui::Element* root = &Owner(); root != nullptr; root = root->Parent())
    if (Engine::Ui::Element* found = root->Find(path)) return found;
  return nullptr;
}

// ---- language -----------------------------------------------------------------------------------

void LanguageSettingsButton::InjectServices(CoreLogic::Container::IServiceProvider& provider) {
  localization_ = provider.GetService<Localization::LocalizationManager>();
  resources_ = provider.GetService<Engine::Resources>();
  log_ = provider.GetService<Engine::Log>();
}

void LanguageSettingsButton::Start() {
  // The names config must be loaded before the first ActualizeButtonText, which takes the label's
  // key from it.
  if (resources_)
    namesConfig_ = Meta::UI::Windows::LanguageSelectWindow::LanguageNamesConfig::Load(
        *resources_, languageNamesConfig_, log_.get());
  if (localization_)
    changed_ = localization_->OnLocalizationChanged.Connect([this] { ActualizeButtonText(); });
  // The signal covers later changes only, so the current language is written here.
  ActualizeButtonText();
  if (auto* button = Owner().Get<Engine::Ui::Button>())
    click_ = button->OnClick().Subscribe([this] { OnClicked(); });
}

// Without the manager or the names config the key is empty, and ActualizeButtonText passes it on
// as it is.
std::string LanguageSettingsButton::GetLocalizationKeyForCurrentLanguageName() const {
  return localization_ && namesConfig_
             ? namesConfig_->GetLocalizationKeyForNameOfLanguage(localization_->CurrentLanguage())
             : std::string();
}

void LanguageSettingsButton::ActualizeButtonText() {
  auto* label = WidgetAt<Engine::Ui::Text>(Owner(), buttonText_);
  if (label != nullptr && localization_)
    localization_->Translate(*label, GetLocalizationKeyForCurrentLanguageName());
}

void LanguageSettingsButton::OpenLanguageSelectWindow() {
  using Meta::UI::Windows::LanguageSelectWindow::LanguageSelectWindow;
  // The popup is looked up at each click, so it need not exist yet when this control starts.
  if (auto* popup = PopUp<LanguageSelectWindow>(FromRoot(popUpWindow_))) popup->ShowRequest();
}

// ---- quality ------------------------------------------------------------------------------------

void QualitySettingsButton::InjectServices(CoreLogic::Container::IServiceProvider& provider) {
  qualityManager_ = provider.GetService<Quality::QualityManager>();
}

void QualitySettingsButton::Start() {
  if (qualityManager_) {
    // Shows the current level at once; the connection below handles the changes that come after.
    SetQualitySetting(static_cast<int32_t>(qualityManager_->CurrentQuality()));
    changed_ = qualityManager_->OnQualityChanged.Connect(
        [this](Quality::QualitySetting level) { SetQualitySetting(static_cast<int32_t>(level)); });
  }
  if (auto* button = Owner().Get<Engine::Ui::Button>())
    click_ = button->OnClick().Subscribe([this] { OnClicked(); });
}

// The number is cast back to QualitySetting without a range check, so callers must pass a value of
// that enum. The LocalizationText receives a key, not finished text, which is why this control has
// no connection of its own to language changes.
void QualitySettingsButton::SetQualitySetting(int32_t level) {
  if (auto* text = WidgetAt<Localization::UI::LocalizationText>(Owner(), buttonText_))
    text->ChangeLocalizationKey(std::string(Defaults::ConstDefaults::Settings::GetQualitySettingKey(
        static_cast<Quality::QualitySetting>(level))));
}

void QualitySettingsButton::OnClicked() {
  using Meta::UI::Windows::QualitySelectWindow::QualitySelectWindow;
  if (auto* popup = PopUp<QualitySelectWindow>(FromRoot(popUpWindow_))) popup->ShowRequest();
}

// ---- player id ----------------------------------------------------------------------------------

PlayerIdUiController::~PlayerIdUiController() {
  // The sequence's completion callback captures this, so it must not outlive the control.
  tween_.Kill();
}

// This label is both what the player sees and what CopyId reads, so its text must be the bare
// identifier.
Engine::Ui::Text* PlayerIdUiController::Label() const {
  return text_.empty() ? nullptr : WidgetAt<Engine::Ui::Text>(Owner(), text_);
}

void PlayerIdUiController::InjectServices(CoreLogic::Container::IServiceProvider& provider) {
  install_ = provider.GetService<const Settings::InstallInfo>();
  localization_ = provider.GetService<Localization::LocalizationManager>();
  tweens_ = provider.GetService<Engine::Tween::TweenManager>();
  clipboard_ = provider.GetService<Engine::IClipboard>();
}

void PlayerIdUiController::Start() {
  if (auto* button = WidgetAt<Engine::Ui::Button>(Owner(), idButton_))
    click_ = button->OnClick().Subscribe([this] { CopyId(); });
  if (localization_)
    changed_ = localization_->OnLocalizationChanged.Connect([this] { OnLocalizationChanged(); });
  // The note starts hidden until a copy. The test for an empty copyText_ keeps whatever element an
  // empty path might give from being switched off.
  if (Engine::Ui::Element* copied = ElementAt(Owner(), copyText_); copied && !copyText_.empty())
    copied->SetActive(false);
  ActualizeText();
}

void PlayerIdUiController::ActualizeText() {
  Engine::Ui::Text* label = Label();
  if (label == nullptr) return;
  const std::string id = install_ ? install_->PlayerId : std::string();
  auto* button = WidgetAt<Engine::Ui::Button>(Owner(), idButton_);
  // With no identifier the label holds a translated placeholder, and the button is turned off so
  // that a tap cannot copy that text.
  if (id.empty()) {
    if (localization_) localization_->Translate(*label, EmptyIdKey);
    if (button) button->SetInteractable(false);
    return;
  }
  label->SetValue(id);
  // The identifier is set directly and not through Translate, so the current language's font is
  // applied by hand.
  if (localization_) label->SetFont(localization_->CurrentFontName());
  if (button) button->SetInteractable(true);
}

void PlayerIdUiController::CopyId() {
  const Engine::Ui::Text* label = Label();
  if (label != nullptr && clipboard_) clipboard_->SetText(label->Value());
  Engine::Ui::Element* copied = copyText_.empty() ? nullptr : ElementAt(Owner(), copyText_);
  auto* graphic = copied ? copied->Get<Engine::Ui::Graphic>() : nullptr;
  // The text is already on the clipboard by now; only the visible note needs the graphic.
  if (graphic == nullptr) return;
  // A second tap must drop the running sequence. If it came at 1.5 s, the first sequence would
  // otherwise complete at 2 s and hide the note that had just been shown again.
  tween_.Kill();
  copied->SetActive(true);
  // The last fade left the alpha at 0, so activating the element alone would show nothing.
  graphic->SetAlpha(1.0f);
  if (!tweens_) return;
  tween_ = tweens_->CreateSequence();
  tween_.AppendInterval(1.0);
  tween_.Append(Engine::Ui::Fade(*tweens_, *graphic, 0.0f, 1.0));
  tween_.OnComplete([this] { StopCopyId(); });
  tween_.SetUpdate(Engine::Tasks::TimeKind::Real);
}

// Runs when the sequence completes, one second of waiting and one of fading after the tap.
void PlayerIdUiController::StopCopyId() {
  if (Engine::Ui::Element* copied = ElementAt(Owner(), copyText_); copied && !copyText_.empty())
    copied->SetActive(false);
}

// ---- version ------------------------------------------------------------------------------------

void VersionUiController::InjectServices(CoreLogic::Container::IServiceProvider& provider) {
  install_ = provider.GetService<const Settings::InstallInfo>();
  localization_ = provider.GetService<Localization::LocalizationManager>();
}

void VersionUiController::Start() {
  // Both the prefix and the font depend on the language, so a change rebuilds the whole line.
  if (localization_)
    changed_ = localization_->OnLocalizationChanged.Connect([this] { OnLocalizationChanged(); });
  ActualizeText();
}

// Despite its name, this text stands in front of the version. Without a localization manager the
// raw key is used, and one space follows in either case.
std::string VersionUiController::LocalizedPlayerIdPrefix() const {
  return (localization_ ? localization_->GetTranslation(localizationKey_) : localizationKey_) + " ";
}

// A prefix of "Version", version "1.2.0" and group "B" give "Version 1.2.0_B". Without install
// data both values are empty and the result is "Version _", since the underscore is added
// regardless.
std::string VersionUiController::GenerateTextValue() const {
  const std::string version = install_ ? install_->Version : std::string();
  const std::string group = install_ ? install_->AbGroup : std::string();
  return LocalizedPlayerIdPrefix() + version + "_" + group;
}

void VersionUiController::ActualizeText() {
  auto* label = WidgetAt<Engine::Ui::Text>(Owner(), text_);
  if (label == nullptr) return;
  if (localization_) label->SetFont(localization_->CurrentFontName());
  label->SetValue(GenerateTextValue());
}

}  // namespace TW::RH::ScenicLogic::Battle::UI::WindowManagement::Windows::SettingsWindow
