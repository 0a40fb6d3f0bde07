#include "ScenicLogic/Meta/UI/Windows/LanguageSelectWindow/LanguageSelectWindow.h"

#include <nlohmann/json.hpp>

#include "CoreLogic/Container/GlobalServiceProvider.h"
#include "Engine/Tasks/TaskScheduler.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Element.h"
#include "Engine/Ui/Text.h"
#include "ScenicLogic/Common/UI/WidgetPaths.h"
#include "ScenicLogic/Localization/LocalizationManager.h"

namespace TW::RH::ScenicLogic::Meta::UI::Windows::LanguageSelectWindow {

using Localization::DeviceLanguage;
using ScenicLogic::Common::UI::ElementAt;

void LanguageNamesConfig::Read(const nlohmann::json& list) {
  if (!list.is_array()) return;
  entries.clear();
  for (const auto& item : list) {
    if (!item.is_object()) continue;
    const auto language =
        TW::RH::Common::EnumFromString<DeviceLanguage>(item.value("language", std::string()));
    if (language) entries.push_back({*language, item.value("key", std::string())});
  }
}

std::string LanguageNamesConfig::KeyFor(DeviceLanguage language) const {
  for (const auto& entry : entries)
    if (entry.language == language) return entry.key;
  return {};
}

void LanguageSelectWindow::Read(const nlohmann::json& fields) {
  PopUpWindow::Read(fields);
  buttonTemplate_ = fields.value("buttonTemplate", buttonTemplate_);
  buttonsContainer_ = fields.value("buttonsContainer", buttonsContainer_);
  closeButton_ = fields.value("closeButton", closeButton_);
  if (const auto it = fields.find("languageNames"); it != fields.end()) languageNames_.Read(*it);
}

void LanguageSelectWindow::Inject() {
  PopUpWindow::Inject();
  if (const auto provider = CoreLogic::Container::GlobalServiceProvider::GetProvider())
    localization_ = provider->GetService<Localization::LocalizationManager>();
}

void LanguageSelectWindow::OnCreated() {
  if (auto* close = ScenicLogic::Common::UI::WidgetAt<Engine::Ui::Button>(Owner(), closeButton_))
    clicks_.push_back(close->OnClick().Subscribe([this] {
      if (IsShownNow()) HideRequest();
    }));
  const Engine::Ui::Element* source = buttonTemplate_.empty() ? nullptr : ElementAt(Owner(), buttonTemplate_);
  Engine::Ui::Element* container =
      buttonsContainer_.empty() ? nullptr : ElementAt(Owner(), buttonsContainer_);
  if (source != nullptr && container != nullptr && localization_) {
    for (const DeviceLanguage language : localization_->AllowedLanguages()) {
      auto copy = source->Clone();
      copy->SetName(std::string(TW::RH::Common::EnumToString(language)));
      copy->SetActive(true);
      Engine::Ui::Element& button = container->Adopt(std::move(copy));
      if (auto* label = ScenicLogic::Common::UI::WidgetAt<Engine::Ui::Text>(button, "label"))
        localization_->Translate(*label, languageNames_.KeyFor(language));
      if (auto* control = button.Get<Engine::Ui::Button>())
        clicks_.push_back(control->OnClick().Subscribe([this, language] { SelectLanguage(language); }));
    }
  }
  Owner().SetActive(false);
}

void LanguageSelectWindow::SelectLanguage(DeviceLanguage language) {
  if (localization_) localization_->SwitchLanguage(language);
  if (IsShownNow()) HideRequest();
}

Engine::Tasks::Task<> LanguageSelectWindow::ProcessShowAsync() {
  if (Engine::Tasks::TaskScheduler* scheduler = Scheduler()) co_await scheduler->NextFrame(Lifetime());
  Owner().SetActive(true);
}

Engine::Tasks::Task<> LanguageSelectWindow::ProcessHideAsync() {
  if (Engine::Tasks::TaskScheduler* scheduler = Scheduler()) co_await scheduler->NextFrame(Lifetime());
  Owner().SetActive(false);
}

void LanguageSelectWindow::OnClickBackButton() {
  if (IsShownNow()) HideRequest();
}

}  // namespace TW::RH::ScenicLogic::Meta::UI::Windows::LanguageSelectWindow
