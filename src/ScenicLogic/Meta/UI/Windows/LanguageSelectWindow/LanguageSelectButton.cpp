/*
 * Keeps one language's button in step with the localisation manager. Setup stores the language,
 * draws the button and subscribes to the change signal and the click. A press only asks the
 * manager to switch; the redraw comes back through the signal. Both paths meet in the highlight
 * flag, which ApplyLook turns into sprites.
 */
#include "ScenicLogic/Meta/UI/Windows/LanguageSelectWindow/LanguageSelectButton.h"

#include <nlohmann/json.hpp>

#include "Common/Json/JsonRead.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Element.h"
#include "Engine/Ui/Graphic.h"
#include "Engine/Ui/Text.h"
#include "ScenicLogic/Common/UI/WidgetPaths.h"
#include "ScenicLogic/Localization/LocalizationManager.h"
#include "ScenicLogic/Meta/UI/Windows/LanguageSelectWindow/LanguageNamesConfig.h"

namespace TW::RH::ScenicLogic::Meta::UI::Windows::LanguageSelectWindow {

using Json::ValueOr;
using ScenicLogic::Common::UI::WidgetAt;

void LanguageSelectButton::Setup(std::shared_ptr<Localization::LocalizationManager> localization,
                                 std::shared_ptr<LanguageNamesConfig> namesConfig,
                                 Localization::DeviceLanguage language) {
  localization_ = std::move(localization);
  namesConfig_ = std::move(namesConfig);
  representedLanguage_ = language;
  // Worked out before ApplyLook, which reads it. The signal tells only of later changes, so the
  // starting state has to be taken from the manager here; without a manager it is false.
  isHighlighted_ = localization_ && localization_->CurrentLanguage() == language;
  ApplyLook();
  if (localization_)
    changed_ = localization_->OnLocalizationChanged.Connect([this] { OnLocalizationChanged(); });
  if (auto* button = Owner().Get<Engine::Ui::Button>())
    click_ = button->OnClick().Subscribe([this] { OnPressed(); });
}

void LanguageSelectButton::SetIsHighlighted(bool highlighted) {
  isHighlighted_ = highlighted;
  ApplyLook();
}

void LanguageSelectButton::ApplyLook() {
  if (auto* image = WidgetAt<Engine::Ui::Image>(Owner(), buttonImage_))
    image->SetSprite(isHighlighted_ ? spriteIfHighlighted_ : spriteIfUnHighlighted_);
  // The button image needs no manager, but the name picture and the label do.
  if (!localization_) return;
  if (auto* name = WidgetAt<Engine::Ui::Image>(Owner(), languageNameImage_))
    if (const auto* sprites = localization_->GetSpritesForLanguage(representedLanguage_))
      name->SetSprite(isHighlighted_ ? sprites->HighlightedSprite : sprites->DefaultSprite);
  // The name in text, in the current language's font.
  if (auto* label = WidgetAt<Engine::Ui::Text>(Owner(), label_); label != nullptr && namesConfig_)
    localization_->Translate(*label, namesConfig_->GetLocalizationKeyForNameOfLanguage(representedLanguage_));
}

// Connected only when a manager exists, hence no null check. It redraws even when the highlight
// stays the same, because the label must take the new language's font.
void LanguageSelectButton::OnLocalizationChanged() {
  SetIsHighlighted(localization_->CurrentLanguage() == representedLanguage_);
}

void LanguageSelectButton::OnPressed() {
  // A press on the button of the current language does nothing.
  if (localization_ && localization_->CurrentLanguage() != representedLanguage_)
    localization_->SwitchLanguage(representedLanguage_);
}

}  // namespace TW::RH::ScenicLogic::Meta::UI::Windows::LanguageSelectWindow
