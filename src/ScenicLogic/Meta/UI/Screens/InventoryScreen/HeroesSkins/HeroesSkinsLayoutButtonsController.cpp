/*
 * Shows one of three buttons for the viewed skin (buy the hero, buy the skin, or select) and
 * passes their presses on as signals. InjectServices fetches the managers and connects the
 * buttons; Setup then reads the state of the skin and its hero and picks the button, its label and
 * whether it takes a press. The purchase and the selection are left to the listeners; only a press
 * on the disabled skin button is answered here, with a toast. The chosen state is not stored, so
 * Setup has to run again after a purchase or a selection.
 */
#include "ScenicLogic/Meta/UI/Screens/InventoryScreen/HeroesSkins/HeroesSkinsLayoutButtonsController.h"

#include <nlohmann/json.hpp>

#include "CoreLogic/Heroes/HeroesManager.h"
#include "CoreLogic/Heroes/HeroesSkinsManager.h"
#include "CoreLogic/Shop/ShopManager.h"
#include "Engine/Ui/Button.h"
#include "ScenicLogic/Common/UI/ErrorController.h"
#include "ScenicLogic/Common/UI/WidgetPaths.h"
#include "ScenicLogic/Localization/LocalizationManager.h"
#include "ScenicLogic/Meta/Inventory/CharacterSelect/HeroLabels.h"

namespace TW::RH::ScenicLogic::Meta::UI::Screens::InventoryScreen::HeroesSkins {

using CoreLogic::Heroes::HeroPriceKind;
using Meta::Inventory::CharacterSelect::SetButtonInteractable;
using Meta::Inventory::CharacterSelect::ShowAt;
using Meta::Inventory::CharacterSelect::WriteLabel;
using ScenicLogic::Common::UI::WidgetAt;

// ---- HeroSkinBuyingButton ----------------------------------------------------------------------------

Engine::Ui::Button* HeroSkinBuyingButton::ButtonComponent() const {
  return Owner().Get<Engine::Ui::Button>();
}

void HeroSkinBuyingButton::OnAttached() {
  if (Engine::Ui::Button* button = ButtonComponent()) {
    click_ = button->OnClick().Subscribe([this] { OnClick.Emit(); });
    // A press on a disabled button arrives on a separate stream, which lets the controller explain
    // the refusal instead of staying silent.
    clickDisabled_ = button->OnClickDisabled().Subscribe([this] { OnClickDisabled.Emit(); });
  }
}

void HeroSkinBuyingButton::SetInteractable(bool interactable) const {
  if (Engine::Ui::Button* button = ButtonComponent()) SetButtonInteractable(*button, interactable);
}

// ---- HeroesSkinsLayoutButtonsController --------------------------------------------------------------

Engine::Ui::Button* HeroesSkinsLayoutButtonsController::ButtonAt(const std::string& path) const {
  return WidgetAt<Engine::Ui::Button>(Owner(), path);
}

HeroSkinBuyingButton* HeroesSkinsLayoutButtonsController::BuySkinButton() const {
  return WidgetAt<HeroSkinBuyingButton>(Owner(), buySkinButton_);
}

void HeroesSkinsLayoutButtonsController::InjectServices(CoreLogic::Container::IServiceProvider& provider) {
  heroesManager_ = provider.GetService<CoreLogic::Heroes::HeroesManager>();
  heroesSkinsManager_ = provider.GetService<CoreLogic::Heroes::HeroesSkinsManager>();
  shopManager_ = provider.GetService<CoreLogic::Shop::ShopManager>();
  localizationManager_ = provider.GetService<Localization::LocalizationManager>();
  // Connections from an earlier injection are dropped first; otherwise a second call would make
  // one press emit twice.
  subscriptions_.Clear();
  if (HeroSkinBuyingButton* buySkin = BuySkinButton()) {
    subscriptions_.Add(buySkin->OnClick.Connect([this] { OnBuySkinButtonClick.Emit(); }));
    subscriptions_.Add(buySkin->OnClickDisabled.Connect([this] { OnDisabledBuyingSkinButtonClicked(); }));
  }
  if (Engine::Ui::Button* buyHero = ButtonAt(buyHeroButton_))
    buyHero_ = buyHero->OnClick().Subscribe([this] { OnBuyHeroButtonClick.Emit(); });
  if (Engine::Ui::Button* select = ButtonAt(selectButton_))
    select_ = select->OnClick().Subscribe([this] { OnSelectButtonClick.Emit(); });
}

void HeroesSkinsLayoutButtonsController::OnDisabledBuyingSkinButtonClicked() const {
  // The toast ignores a press while it plays.
  if (auto* toast = WidgetAt<ScenicLogic::Common::UI::ErrorController>(Owner(), buyingErrorController_))
    toast->ShowError();
}

void HeroesSkinsLayoutButtonsController::WritePrice(const std::string& path, const std::string& text) const {
  WriteLabel(Owner(), path, text, localizationManager_.get());
}

void HeroesSkinsLayoutButtonsController::Setup(const std::string& skinId) {
  if (!heroesManager_ || !heroesSkinsManager_) return;
  const auto* skin = heroesSkinsManager_->GetSkinData(skinId);
  // An unknown skin leaves the buttons as the previous Setup set them.
  if (skin == nullptr) return;
  const std::string& heroId = skin->TargetHeroId;
  const auto* hero = heroesManager_->GetHeroState(heroId);
  // A hero without a state counts as not bought.
  const bool heroBought = hero != nullptr && hero->IsBought;
  // The configured price itself: DefaultStorePrice() stands in a placeholder for a skin without one.
  const bool forSale = skin->defaultStorePrice_.find_first_not_of(" \t\r\n") != std::string::npos;
  const bool skinBought = heroesSkinsManager_->IsBought(skinId);
  const std::string heroSkin = hero ? hero->SelectedSkin : std::string();
  HeroSkinBuyingButton* buySkin = BuySkinButton();
  // A skin that is not a store product (a default skin) has no price to ask the store for.
  const auto cost = [&] {
    if (skin->productStoreId_.empty()) return std::string();
    // Without a shop manager the skin's own default price text is used.
    return shopManager_ ? shopManager_->GetCost(*skin) : skin->DefaultStorePrice();
  };
  // This case comes first because a skin without a price cannot be bought by itself: for a hero
  // not yet owned, buying the hero is the only offer. A priced skin of such a hero falls through
  // to the cases below.
  if (!heroBought && !forSale) {
    SwitchButtonActive(ButtonType::BuyHeroButton);
    SetBuyHeroButtonState(heroId);
  } else if (heroBought && skinBought && heroId != heroesManager_->CurrentHero()) {
    // Selecting stays possible even when this is already the hero's selected skin, because the
    // hero himself is not the current one.
    SwitchButtonActive(ButtonType::SelectHeroButton);
    SetSelectButton(true);
  } else if (skinBought) {
    // What remains here is a bought skin of the current hero, or a bought, priced skin of a hero
    // not yet owned.
    SwitchButtonActive(ButtonType::SelectHeroButton);
    if (buySkin) buySkin->SetInteractable(false);
    WritePrice(priceLabel_, cost());
    // If the hero wears skin "a", viewing "a" gives a disabled button and viewing "b" an enabled
    // one.
    SetSelectButton(skinId != heroSkin);
  } else {
    SwitchButtonActive(ButtonType::BuySkinButton);
    // A skin can be bought only for an owned hero. Otherwise the button still shows its price, and
    // a press on it leads to OnDisabledBuyingSkinButtonClicked.
    if (buySkin) buySkin->SetInteractable(heroBought);
    WritePrice(priceLabel_, cost());
    SetSelectButton(false);
  }
}

// The three comparisons use the same type, so showing one button also hides the other two.
void HeroesSkinsLayoutButtonsController::SwitchButtonActive(ButtonType type) const {
  ShowAt(Owner(), buyHeroButton_, type == ButtonType::BuyHeroButton);
  ShowAt(Owner(), buySkinButton_, type == ButtonType::BuySkinButton);
  ShowAt(Owner(), selectButton_, type == ButtonType::SelectHeroButton);
}

void HeroesSkinsLayoutButtonsController::SetSelectButton(bool interactable) const {
  if (Engine::Ui::Button* select = ButtonAt(selectButton_)) SetButtonInteractable(*select, interactable);
  // The label follows the state, with one key for a skin that can be selected and another for one
  // that cannot. Without a localization manager the key itself is written.
  const std::string& key = interactable ? selectActiveKey_ : selectDisabledKey_;
  WriteLabel(Owner(), selectLabel_, localizationManager_ ? localizationManager_->GetTranslation(key) : key,
             localizationManager_.get());
}

void HeroesSkinsLayoutButtonsController::SwitchHeroButtonLabel(bool priceFace) const {
  ShowAt(Owner(), heroPriceLabel_, priceFace);
  ShowAt(Owner(), heroSimpleLabel_, !priceFace);
}

// Relies on Setup having checked heroesManager_, which is used here without a test.
void HeroesSkinsLayoutButtonsController::SetBuyHeroButtonState(const std::string& heroId) const {
  // The price label is the starting point for each kind, which also undoes the simple label left
  // by an earlier hero; the kinds without a price switch back below.
  SwitchHeroButtonLabel(true);
  const auto& price = heroesManager_->GetPriceData(heroId);
  // A price kind the rules cannot obtain starts nothing, so its button takes no press.
  if (Engine::Ui::Button* buyHero = ButtonAt(buyHeroButton_))
    SetButtonInteractable(*buyHero, price.PriceKind != HeroPriceKind::Unknown);
  switch (price.PriceKind) {
    case HeroPriceKind::Soft:
    case HeroPriceKind::Hard:
      // Both in-game currencies are written as a bare number, so 500 gives "500".
      WritePrice(heroPriceLabel_, std::to_string(price.InGameCurrencyPrice));
      break;
    case HeroPriceKind::RealCurrency:
      // A real-money price comes from the shop manager as text, or from the configured default
      // when there is no manager.
      WritePrice(heroPriceLabel_, shopManager_ ? shopManager_->GetCost(price) : price.DefaultStorePrice());
      break;
    case HeroPriceKind::Free:
    case HeroPriceKind::ChapterProgress:
    case HeroPriceKind::LevelProgress:
      // These kinds have no amount to show, so the simple label replaces the price.
      SwitchHeroButtonLabel(false);
      break;
    case HeroPriceKind::Unknown:
      break;
  }
}

}  // namespace TW::RH::ScenicLogic::Meta::UI::Screens::InventoryScreen::HeroesSkins
