/*
 * Shows the price button in one of two meanings and passes its click on. After Initialize,
 * SetConditionCost or SetConditionNone goes through ShowButton, which stores the price, redraws
 * the button and ties its click to one of the panel's two streams, while SetConditionMaxLevel
 * hides the button. The button subscribes to the engine Button on its element and calls whatever
 * callback is set at the moment of the click, so its meaning changes without a new subscription.
 */
#include "ScenicLogic/Meta/Talents/TalentsUpgradePanel.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "Engine/Ui/Button.h"
#include "Engine/Ui/Graphic.h"
#include "Engine/Ui/Text.h"
#include "ScenicLogic/Common/UI/WidgetPaths.h"
#include "ScenicLogic/Localization/LocalizationManager.h"
#include "ScenicLogic/Meta/Talents/TalentTexts.h"

namespace TW::RH::ScenicLogic::Meta::Talents {

using ScenicLogic::Common::UI::ElementAt;
using ScenicLogic::Common::UI::WidgetAt;

// ---- the button ----------------------------------------------------------------------------------

void TalentUpgradeButton::OnAttached() {
  Listen();
}

void TalentUpgradeButton::Listen() {
  // The Button may come after this widget on the element: look again when it was not there yet.
  if (click_.IsActive()) return;
  if (auto* button = Owner().Get<Engine::Ui::Button>())
    click_ = button->OnClick().Subscribe([this] {
      if (onClick_) onClick_();
    });
}

// Switches the whole element on or off; the face is chosen by SetActiveState.
void TalentUpgradeButton::SetActive(bool active) const {
  Owner().SetActive(active);
}

void TalentUpgradeButton::UpdateViews(const Localization::LocalizationManager* localization) const {
  // Subscribing changes click_, hence the cast in a const method; it is valid as long as the
  // widget itself was not created const.
  const_cast<TalentUpgradeButton*>(this)->Listen();
  if (auto* face = WidgetAt<Engine::Ui::Image>(Owner(), background_)) {
    const std::string& sprite = activeState_ ? spriteActive_ : spriteDisable_;
    if (!sprite.empty()) face->SetSprite(sprite);
  }
  if (auto* label = WidgetAt<Engine::Ui::Text>(Owner(), priceText_)) {
    if (localization) label->SetFont(localization->CurrentFontName());
    // The inline sprites name the hard currency "Gold" and the soft one "Crystall".
    const char* icon = currency_ == CoreLogic::Currency::CurrencyType::Hard ? "Gold" : "Crystall";
    // A price of 50 in hard currency reads as the Gold sprite tag followed by x50.
    label->SetValue(Localization::LocalizationManager::Format(
        "{0} x{1}", {fmt::format("<sprite name={}>", icon), std::to_string(price_)}));
  }
}

// ---- the panel -----------------------------------------------------------------------------------

void TalentsUpgradePanel::Initialize(std::shared_ptr<Localization::LocalizationManager> localization) {
  localization_ = std::move(localization);
}

TalentUpgradeButton* TalentsUpgradePanel::Button() const {
  return WidgetAt<TalentUpgradeButton>(Owner(), upgradeButton_);
}

// SetTalentLevel writes the same caption, so a call to it after this one replaces the maximum
// text.
void TalentsUpgradePanel::SetConditionMaxLevel() const {
  if (auto* caption = WidgetAt<Engine::Ui::Text>(Owner(), caption_))
    caption->SetValue(Translate(localization_.get(), "Window_talents_max"));
  if (TalentUpgradeButton* button = Button()) button->SetActive(false);
  // A path that leads to the panel's own element is skipped, or the caption would vanish with it.
  if (Engine::Ui::Element* panel = ElementAt(Owner(), requiredLevelPanel_); panel && panel != &Owner())
    panel->SetActive(false);
}

void TalentsUpgradePanel::SetTalentLevel(int32_t level) const {
  auto* caption = WidgetAt<Engine::Ui::Text>(Owner(), caption_);
  if (caption == nullptr) return;
  if (localization_) caption->SetFont(localization_->CurrentFontName());
  caption->SetValue(Localization::LocalizationManager::Format(
      Translate(localization_.get(), "Window_talents_upgrade"), {std::to_string(level)}));
}

void TalentsUpgradePanel::SetConditionCost(int32_t price, CoreLogic::Currency::CurrencyType currency) {
  ShowButton(price, currency, false, notEnoughCurrency_);
}

void TalentsUpgradePanel::SetConditionNone(int32_t price, CoreLogic::Currency::CurrencyType currency) {
  ShowButton(price, currency, true, upgrade_);
}

void TalentsUpgradePanel::ShowButton(int32_t price, CoreLogic::Currency::CurrencyType currency,
                                     bool affordable, Engine::Ui::Stream<>& click) {
  if (Engine::Ui::Element* panel = ElementAt(Owner(), requiredLevelPanel_); panel && panel != &Owner())
    panel->SetActive(false);
  TalentUpgradeButton* button = Button();
  if (button == nullptr) return;
  button->SetActive(true);
  button->SetPrice(price, currency);
  // Both states keep the active face: the price shows what is missing, the click leads to the shop.
  button->SetActiveState(true);
  button->SetActivePrice(affordable);
  // SetPrice and SetActiveState only store their values, so the redraw has to follow them.
  button->UpdateViews(localization_.get());
  // Replaces the earlier callback, so one click emits on one stream. The stream is captured by
  // reference and belongs to this panel, which must therefore live as long as the button can be
  // clicked.
  button->SetClickCallback([&click] { click.Emit(); });
}

}  // namespace TW::RH::ScenicLogic::Meta::Talents
