/*
 * Sells a merchant spot's single purchase through the selection flow of the base window. LoadData
 * offers the spot's type as the only id, InitializeView turns the manager's data for it into card
 * content, and a press comes back to AbilitySelected, which pays first and only then lets the base
 * finish the choice.
 */
#include "ScenicLogic/Battle/UI/WindowManagement/Windows/Offers/ShopSpawnWindow.h"

#include "Common/Events/EventManager.h"
#include "CoreLogic/Currency/CurrencyManager.h"
#include "CoreLogic/ShopSpawn/ShopSpawnsManager.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Text.h"
#include "ScenicLogic/Localization/LocalizationManager.h"

namespace TW::RH::ScenicLogic::Battle::UI::WindowManagement::Windows::Offers {

using CoreLogic::Currency::CurrencyManagerExtension;

void ShopSpawnWindow::InjectServices(CoreLogic::Container::IServiceProvider& provider) {
  BaseAbilitySelectionWindow::InjectServices(provider);
  shopSpawnsManager_ = provider.GetService<CoreLogic::ShopSpawn::ShopSpawnsManager>();
  bus_ = provider.GetService<CoreLogic::Events::EventManager>();
}

void ShopSpawnWindow::OnCreated() {
  BaseAbilitySelectionWindow::OnCreated();
  for (const auto& card : Cards()) {
    // The views follow the order of Cards(), so one index means the same card in both. Binding
    // once is enough even though the cards have no content yet: the id is read from the view at
    // each press.
    views_.push_back(std::make_unique<SelectStatView>(card->Card()));
    views_.back()->Bind(bus_, [this](const std::string& id) { AbilitySelected(id); });
  }
  if (auto* decline = WidgetAt<Engine::Ui::Button>(View(), declineButton_))
    decline_ = decline->OnClick().Subscribe([this] { HideRequest(); });
  levelToOpenLocalization_ = TranslateOr(parts_.localization.get(), levelToOpenKey_);
}

void ShopSpawnWindow::OnDestroy() {
  // The click callback captures `this` and the views point at card elements, so both are dropped
  // before the base's own OnDestroy runs.
  decline_ = {};
  views_.clear();
  BaseAbilitySelectionWindow::OnDestroy();
}

std::optional<std::vector<std::string>> ShopSpawnWindow::LoadData() {
  const auto& data = WindowData();
  // Without window data this is one empty id, not an empty optional; InitializeView hides the card
  // for it.
  return std::vector<std::string>{data ? data->ShopSpawnType : std::string()};
}

void ShopSpawnWindow::InitializeView(size_t index, const std::string& shopSpawnType) {
  if (index >= views_.size()) return;
  SelectStatView& view = *views_[index];
  view.SetActive(!shopSpawnType.empty());
  if (shopSpawnType.empty() || !shopSpawnsManager_) return;
  const auto* localization = parts_.localization.get();
  const auto& data = shopSpawnsManager_->GetShopSpawnCommonData(shopSpawnType);
  view.SetParams(ParamsOf(data), FontOf(localization));
  SetLabel(WidgetAt<Engine::Ui::Text>(View(), title_), TranslateOr(localization, data._title),
           FontOf(localization));
}

// Needs shopSpawnsManager_ to be set: InitializeView returns before calling this when it is null.
StatViewParams ShopSpawnWindow::ParamsOf(const CoreLogic::ShopSpawn::Data::ShopSpawnCommonData& data) const {
  const auto* localization = parts_.localization.get();
  // A price of no currency or of several is a fault of the definitions; it throws here.
  const auto [currency, amount] = CurrencyManagerExtension::Single(data.CurrencyCost);
  StatViewParams params;
  params.AbilityId = data._shopSpawnType;
  params.Name = TranslateOr(localization, data._name);
  params.Description = TranslateOr(localization, data._description);
  params.CurrencyType = currency;
  params.CurrencyIcon = CurrencySprite(currencyIcons_, currency);
  params.Cost = std::to_string(amount);
  params.NeedLevel =
      Localization::LocalizationManager::Format(levelToOpenLocalization_, {std::to_string(data._heroLevel)});
  params.Icon = "Shop/" + data._shopSpawnIconId;
  // The two flags are independent. With enough currency but too low a hero level, both are true,
  // and the view keeps the button off because locked wins.
  params.IsEnable = shopSpawnsManager_->CanBuy(currency, amount);
  params.IsLocked = shopSpawnsManager_->IsNeedHeroLevel(data);
  return params;
}

void ShopSpawnWindow::AbilitySelected(const std::string& shopSpawnType) {
  // Tested before TryToBuy, since that call is the purchase itself: a press that arrives while the
  // window is not shown or not interactable must buy nothing.
  if (shopSpawnType.empty() || !Interactable() || !IsShown() || !shopSpawnsManager_) return;
  if (!shopSpawnsManager_->TryToBuy(shopSpawnType)) return;
  // The card shows the bought spot (and the wallet after paying) while the window hides.
  Initialize();
  BaseAbilitySelectionWindow::AbilitySelected(shopSpawnType);
}

}  // namespace TW::RH::ScenicLogic::Battle::UI::WindowManagement::Windows::Offers
