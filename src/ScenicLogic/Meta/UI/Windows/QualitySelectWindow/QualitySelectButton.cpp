/*
 * Ties one button to one quality level. Setup sets the label's key, subscribes to the click and to
 * the quality signal, then draws the first highlight. A press only calls SetQuality; the highlight
 * follows through OnQualityChanged, so a change made elsewhere reaches the button the same way.
 */
#include "ScenicLogic/Meta/UI/Windows/QualitySelectWindow/QualitySelectButton.h"

#include <nlohmann/json.hpp>

#include "Engine/Ui/Button.h"
#include "Engine/Ui/Graphic.h"
#include "Engine/Ui/Text.h"
#include "ScenicLogic/Common/UI/WidgetPaths.h"
#include "ScenicLogic/Defaults/ConstDefaults.h"
#include "ScenicLogic/Localization/UI/LocalizationText.h"
#include "ScenicLogic/Quality/QualityManager.h"

namespace TW::RH::ScenicLogic::Meta::UI::Windows::QualitySelectWindow {

using ScenicLogic::Common::UI::WidgetAt;

void QualitySelectButton::Setup(std::shared_ptr<Quality::QualityManager> qualityManager,
                                Quality::QualitySetting setting) {
  qualityManager_ = std::move(qualityManager);
  qualitySetting_ = setting;
  if (auto* label = WidgetAt<Localization::UI::LocalizationText>(Owner(), buttonText_))
    label->ChangeLocalizationKey(
        std::string(Defaults::ConstDefaults::Settings::GetQualitySettingKey(setting)));
  if (auto* button = WidgetAt<Engine::Ui::Button>(Owner(), button_))
    click_ = button->OnClick().Subscribe([this] { OnButtonPressed(); });
  // Without a manager the label and the click are in place, but nothing is drawn: the authored
  // look stays and a press does nothing.
  if (!qualityManager_) return;
  qualityChanged_ = qualityManager_->OnQualityChanged.Connect(
      [this](Quality::QualitySetting changed) { OnQualityChanged(changed); });
  SetIsHighlighted(qualityManager_->CurrentQuality() == qualitySetting_);
}

// buttonText_ serves two widgets on one element: Setup gives its LocalizationText the key, and
// this colours its Text.
void QualitySelectButton::ActualizeAppearance() {
  if (auto* image = WidgetAt<Engine::Ui::Image>(Owner(), buttonImage_))
    image->SetSprite(isHighlighted_ ? spriteIfHighlighted_ : spriteIfUnHighlighted_);
  if (auto* text = WidgetAt<Engine::Ui::Text>(Owner(), buttonText_))
    text->SetColor(isHighlighted_ ? textColorIfHighlighted_ : textColorIfUnHighlighted_);
}

void QualitySelectButton::OnButtonPressed() {
  if (qualityManager_) qualityManager_->SetQuality(qualitySetting_);
}

// Each button compares the reported level with its own: when Low is reported, the Low button
// lights up and the others clear themselves.
void QualitySelectButton::OnQualityChanged(Quality::QualitySetting setting) {
  SetIsHighlighted(setting == qualitySetting_);
}

}  // namespace TW::RH::ScenicLogic::Meta::UI::Windows::QualitySelectWindow
