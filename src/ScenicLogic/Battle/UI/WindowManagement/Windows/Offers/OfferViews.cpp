/*
 * Fills the stat cards of the offering windows and passes their presses on. A window gives a card
 * its content with SetParams and its handler with Bind, in either order, because a press reads the
 * stored params_ at the moment it happens. The free functions cope with a missing label, sprite or
 * localisation service, so callers need no checks of their own.
 */
#include "ScenicLogic/Battle/UI/WindowManagement/Windows/Offers/OfferViews.h"

#include <stdexcept>

#include "Engine/Ui/Button.h"
#include "Engine/Ui/Graphic.h"
#include "Engine/Ui/Text.h"
#include "ScenicLogic/Common/UI/DisabledPress.h"
#include "ScenicLogic/Localization/LocalizationManager.h"

namespace TW::RH::ScenicLogic::Battle::UI::WindowManagement::Windows::Offers {

std::string TranslateOr(const Localization::LocalizationManager* localization, std::string_view key) {
  return localization != nullptr ? localization->GetTranslation(key) : std::string(key);
}

std::string FontOf(const Localization::LocalizationManager* localization) {
  return localization != nullptr ? localization->CurrentFontName() : std::string();
}

void SetLabel(Engine::Ui::Text* label, std::string value, const std::string& font) {
  if (label == nullptr) return;
  // An empty name, which FontOf gives without a localisation service, leaves the label's font as
  // it is.
  if (!font.empty()) label->SetFont(font);
  label->SetValue(std::move(value));
}

std::string CurrencySprite(const GameResources::CurrencyIcons& icons,
                           CoreLogic::Currency::CurrencyType currency) {
  try {
    return icons.Get(currency, GameResources::CurrencyViewPlacement::SelectStatView);
  } catch (const std::runtime_error&) {
    // Only a std::runtime_error becomes an empty sprite name; other exceptions reach the caller.
    return {};
  }
}

// ---- SelectStatView

SelectStatView::SelectStatView(Engine::Ui::Element& card)
    : card_(&card), buy_(WidgetAt<Engine::Ui::Button>(&card, "BuyButton")), lock_(card.Find("Lock")) {}

void SelectStatView::SetParams(const StatViewParams& params, const std::string& font) {
  params_ = params;
  // Empty fields are written too, so a reused card keeps no text of its last offer: a stat with
  // every level bought has no Cost or NeedLevel, and both labels go blank.
  SetLabel(WidgetAt<Engine::Ui::Text>(card_, "Name"), params.Name, font);
  SetLabel(WidgetAt<Engine::Ui::Text>(card_, "Description"), params.Description, font);
  SetLabel(WidgetAt<Engine::Ui::Text>(card_, "BuyButton/Cost"), params.Cost, font);
  SetLabel(WidgetAt<Engine::Ui::Text>(card_, "Lock/NeedLevel"), params.NeedLevel, font);
  if (auto* icon = WidgetAt<Engine::Ui::Image>(card_, "Icon")) icon->SetSprite(params.Icon);
  if (auto* currency = WidgetAt<Engine::Ui::Image>(card_, "BuyButton/CurrencyIcon"))
    currency->SetSprite(params.CurrencyIcon);
  UpdateCostBacklight(params.IsEnable, params.IsLocked);
}

void SelectStatView::UpdateCostBacklight(bool enabled, bool locked) {
  // Stored as well as shown, because the disabled-press callback made in Bind reads these flags
  // later. Without this, a card whose wallet ran short after SetParams would still answer for the
  // old state.
  params_.IsEnable = enabled;
  params_.IsLocked = locked;
  // A locked card sells nothing, whatever the wallet holds: its price gives way to the level it needs.
  if (buy_ != nullptr) buy_->SetInteractable(enabled && !locked);
  if (lock_ != nullptr) lock_->SetActive(locked);
  for (const char* price : {"BuyButton/Cost", "BuyButton/CurrencyIcon"})
    if (auto* part = card_->Find(price)) part->SetActive(!locked);
}

void SelectStatView::Bind(std::shared_ptr<CoreLogic::Events::EventManager> bus, SelectionHandler onSelected) {
  if (buy_ == nullptr) return;
  // The callbacks capture `this`, so a bound view must stay at its address; the windows hold views
  // by unique_ptr, which keeps them in place when the vector grows.
  click_ = buy_->OnClick().Subscribe([this, onSelected = std::move(onSelected)] {
    if (!params_.AbilityId.empty() && onSelected) onSelected(params_.AbilityId);
  });
  // A locked card shows the level it needs instead of its price; an unlocked one says the wallet is short.
  clickDisabled_ = ScenicLogic::Common::UI::SayWhyWhenDisabled(*buy_, std::move(bus), [this] {
    return params_.IsEnable || params_.IsLocked ? std::string()
                                                : ScenicLogic::Common::UI::NotEnoughKey(params_.CurrencyType);
  });
}

void SelectStatView::Select() {
  if (buy_ != nullptr && buy_->Interactable()) buy_->OnClick().Emit();
}

}  // namespace TW::RH::ScenicLogic::Battle::UI::WindowManagement::Windows::Offers
