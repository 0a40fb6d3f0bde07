/*
 * Fills the altar window with its three upgrade buttons, and the banner window that collects for
 * an advert. UpdateView takes one state from the mercenary manager and hands each button its next
 * upgrade; a button remembers that upgrade, buys it on a click and calls back into UpdateView.
 * While the altar window is showing, the manager's currency signal repaints the gathered amount,
 * the collect buttons and the fills. Services have to be injected before OnCreated, which passes
 * raw manager pointers on to the buttons. Advert results return through a handle to the window,
 * because the window may be gone by then.
 */
#include "ScenicLogic/Battle/UI/WindowManagement/Windows/Offers/MercenaryAltarWindow.h"

#include "Common/Events/EventManager.h"
#include "CoreLogic/Advertisement/AdvertisementManager.h"
#include "CoreLogic/BattleLogic/HeroLevel.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Graphic.h"
#include "Engine/Ui/Text.h"
#include "ScenicLogic/Battle/UI/WindowManagement/Windows/Offers/OfferViews.h"
#include "ScenicLogic/Localization/LocalizationManager.h"
#include "ScenicLogic/Localization/UI/LocalizationText.h"
#include "ScenicLogic/Meta/MetaEvents.h"

namespace TW::RH::ScenicLogic::Battle::UI::WindowManagement::Windows::Offers {

using CoreLogic::BattleLogic::Mercenary::AltarUpgradeData;
using CoreLogic::Currency::CurrencyManager;

namespace {
// Localisation key pushed as a system message by both windows when an advert reports failure,
// which includes having no advertisement manager.
constexpr std::string_view kConnectionMessage = "Window_shop_system_connection";

// Takes null, so callers can pass the result of Find unchecked; an element without a
// LocalizationText is left alone too. The number goes in as decimal text, 12 as "12".
void SetArgument(Engine::Ui::Element* element, int32_t value) {
  auto* text = element != nullptr ? element->Get<Localization::UI::LocalizationText>() : nullptr;
  if (text != nullptr) text->SetLocalizationArgs(std::to_string(value));
}

// Without an advertisement manager, done(false) runs before this function returns, so callers
// reach their ordinary failure path. The callback must therefore cope with being called at once as
// well as later.
void RequestRewarded(CoreLogic::Advertisement::AdvertisementManager* ads,
                     CoreLogic::Advertisement::AdvertisingPlacementType placement,
                     std::function<void(bool)> done) {
  if (ads == nullptr) {
    done(false);
    return;
  }
  // The callbacks passed in below do the collecting themselves on success, through the mercenary
  // manager.
  ads->TryToShowRewarded("VideoRewarded", std::move(done), placement,
                         CoreLogic::Advertisement::TypeReward::Unknown, 1);
}
}  // namespace

// ---- MercenaryAltarUpgradeButton

MercenaryAltarUpgradeButton::MercenaryAltarUpgradeButton(Engine::Ui::Element& view,
                                                         const AltarUpgradeButtonFields& fields,
                                                         UpgradeType type)
    : view_(view), fields_(fields), upgradeType_(type) {
  // The handler captures this, so the object must stay at one address; the window holds it by
  // unique_ptr.
  if (auto* button = WidgetAt<Engine::Ui::Button>(&view_, fields_.button))
    click_ = button->OnClick().Subscribe([this] {
      // A click does nothing before Inject, before the first UpdateButtonView, or at the last
      // level, where the stored upgrade is empty.
      if (!nextUpgradeData_ || mercenaryManager_ == nullptr) return;
      // Buys exactly the upgrade last shown. The refresh has to follow: it replaces
      // nextUpgradeData_, and without it a second click would submit the same upgrade again.
      mercenaryManager_->UpgradeAltar(*nextUpgradeData_);
      if (updateWindowAction_) updateWindowAction_();
    });
}

// An empty path stands for a part the template leaves out and gives null, so callers test the
// result.
Engine::Ui::Element* MercenaryAltarUpgradeButton::Find(const std::string& path) const {
  return path.empty() ? nullptr : view_.Find(path);
}

// Both managers are borrowed pointers, kept alive by the window's shared pointers. Apart from the
// currency image nothing is repainted here; the rest waits for UpdateButtonView.
void MercenaryAltarUpgradeButton::Inject(
    CoreLogic::BattleLogic::Mercenary::MercenaryManager* mercenaryManager,
    const CoreLogic::BattleLogic::BattleManager* battleManager,
    CoreLogic::Currency::CurrencyType currencyType, const std::string& sprite,
    std::function<void()> updateWindowAction) {
  mercenaryManager_ = mercenaryManager;
  battleManager_ = battleManager;
  currencyType_ = currencyType;
  updateWindowAction_ = std::move(updateWindowAction);
  if (auto* image = WidgetAt<Engine::Ui::Image>(&view_, fields_.currencyImage)) image->SetSprite(sprite);
}

// Picks one of three looks: last level, waiting for a hero level, or for sale. The widgets are
// reused between calls, so each branch sets button, cost and lock afresh; one left out would keep
// the look of the previous state.
void MercenaryAltarUpgradeButton::UpdateButtonView(const std::optional<AltarUpgradeData>& next) {
  // Stored even when empty, so the click handler acts on the same upgrade the button displays.
  nextUpgradeData_ = next;
  auto* button = WidgetAt<Engine::Ui::Button>(&view_, fields_.button);
  auto* cost = WidgetAt<Engine::Ui::Text>(&view_, fields_.costText);
  Engine::Ui::Element* lock = Find(fields_.lockLevelContainer);
  const int32_t heroLevel = CoreLogic::BattleLogic::HeroLevelOf(battleManager_);
  if (!next) {
    if (button != nullptr) button->SetInteractable(false);
    if (cost != nullptr) {
      // The hero level branch hides the cost element, so it is switched on again before the text
      // is set.
      cost->Owner().SetActive(true);
      cost->SetValue(std::string(kMax));
    }
    if (lock != nullptr) lock->SetActive(false);
  } else if (heroLevel < next->HeroLevel) {
    // The comparison is strict: with a required level of 10, a hero at 9 sees the lock with
    // argument 10, while a hero at 10 already gets the price.
    if (button != nullptr) button->SetInteractable(false);
    if (cost != nullptr) cost->Owner().SetActive(false);
    SetArgument(Find(fields_.lockLevelText), next->HeroLevel);
    if (lock != nullptr) lock->SetActive(true);
  } else {
    // When the currency is short the price stays visible and just the press is disabled.
    if (button != nullptr)
      button->SetInteractable(mercenaryManager_ != nullptr &&
                              mercenaryManager_->CanBuy(currencyType_, next->Cost));
    if (cost != nullptr) {
      cost->Owner().SetActive(true);
      cost->SetValue(std::to_string(next->Cost));
    }
    if (lock != nullptr) lock->SetActive(false);
  }
  // The fill shows gathering progress, not the upgrade, so it is refreshed whichever branch ran.
  UpdateFillVisual();
}

// Called for the roster button alone. The count of levels is used just when the manager reports a
// coming increase; otherwise the text is hidden, so no stale number stays on screen.
void MercenaryAltarUpgradeButton::UpdateRosterData(const AltarUpgradeData& current) {
  Engine::Ui::Element* text = Find(fields_.nextRosterIncreasingText);
  if (text == nullptr || mercenaryManager_ == nullptr) return;
  int32_t levels = 0;
  const bool growing = mercenaryManager_->TryGetLevelsToIncreasingRosterValue(current, levels);
  text->SetActive(growing);
  if (growing) SetArgument(text, levels);
}

// Runs on a full repaint and again on each currency signal, so it touches nothing but the fill
// image. Buttons without useFillVisual skip it.
void MercenaryAltarUpgradeButton::UpdateFillVisual() {
  if (!fields_.useFillVisual || mercenaryManager_ == nullptr) return;
  if (auto* fill = WidgetAt<Engine::Ui::Image>(&view_, fields_.fillImage))
    fill->SetFillAmount(mercenaryManager_->GetRewardCollectingPercent(upgradeType_));
}

// ---- MercenaryAltarWindow

void MercenaryAltarWindow::InjectServices(CoreLogic::Container::IServiceProvider& provider) {
  BattleWindowOf::InjectServices(provider);
  mercenaryManager_ = provider.GetService<CoreLogic::BattleLogic::Mercenary::MercenaryManager>();
  advertisementManager_ = provider.GetService<CoreLogic::Advertisement::AdvertisementManager>();
  eventManager_ = provider.GetService<CoreLogic::Events::EventManager>();
  battleManager_ = provider.GetService<CoreLogic::BattleLogic::BattleManager>();
  localizationManager_ = provider.GetService<Localization::LocalizationManager>();
  currencyManager_ = provider.GetService<CurrencyManager>();
}

// Without a view nothing is built, which is why later methods test the button pointers. Clicks are
// subscribed once here and last until OnDestroy.
void MercenaryAltarWindow::OnCreated() {
  Engine::Ui::Element* view = View();
  if (view == nullptr) return;
  if (auto* button = WidgetAt<Engine::Ui::Button>(view, collectButton_))
    collect_ = button->OnClick().Subscribe([this] { CollectAllReward(); });
  if (auto* button = WidgetAt<Engine::Ui::Button>(view, rvCollectButton_))
    rvCollect_ = button->OnClick().Subscribe([this] { CollectAllRewardForRv(); });
  if (auto* button = WidgetAt<Engine::Ui::Button>(view, closeButton_))
    close_ = button->OnClick().Subscribe([this] { HideRequest(); });
  using Type = MercenaryAltarUpgradeButton::UpgradeType;
  offlineUpgradeButton_ =
      std::make_unique<MercenaryAltarUpgradeButton>(*view, offlineFields_, Type::OfflineTimer);
  onlineUpgradeButton_ =
      std::make_unique<MercenaryAltarUpgradeButton>(*view, onlineFields_, Type::OnlineTimer);
  rosterUpgradeButton_ = std::make_unique<MercenaryAltarUpgradeButton>(*view, rosterFields_, Type::Roster);
  // Has to come after the three buttons are made, since InjectButtons dereferences them unchecked.
  InjectButtons();
  currencyAmount_ = std::make_unique<ScenicLogic::UI::Currency::CurrencyAmountUI>(
      *view, currencyAmountFields_, currencyIcons_, currencyManager_, localizationManager_);
}

// The repaint callback captures the window; OnDestroy destroys the buttons, and the callbacks with
// them, before the window goes.
void MercenaryAltarWindow::InjectButtons() {
  const std::string sprite = CurrencySprite(currencyIcons_, CurrencyType);
  for (auto* button : {offlineUpgradeButton_.get(), onlineUpgradeButton_.get(), rosterUpgradeButton_.get()})
    button->Inject(mercenaryManager_.get(), battleManager_.get(), CurrencyType, sprite,
                   [this] { UpdateView(); });
}

void MercenaryAltarWindow::OnDestroy() {
  // Disconnected first, because the signal's handler walks the buttons that are reset below.
  gathering_.Disconnect();
  collect_ = {};
  rvCollect_ = {};
  close_ = {};
  offlineUpgradeButton_.reset();
  onlineUpgradeButton_.reset();
  rosterUpgradeButton_.reset();
  currencyAmount_.reset();
  BattleWindowOf::OnDestroy();
}

void MercenaryAltarWindow::PrepareForShowing() {
  BattleWindowOf::PrepareForShowing();
  // Paints the current state before listening, since the signal reports later changes only.
  UpdateView();
  // Dropped before connecting again, so two showings without a hiding between them leave one
  // handler.
  gathering_.Disconnect();
  if (mercenaryManager_)
    gathering_ = mercenaryManager_->MercenariesCurrencyValueChanged().Connect(
        [this] { UpdateValuesOnTotalCollectedCurrencyChanged(); });
  if (currencyAmount_) currencyAmount_->OnEnable();
}

// A hidden window stops following the gathering; the next PrepareForShowing repaints everything,
// so nothing missed meanwhile stays stale.
void MercenaryAltarWindow::PrepareForHiding() {
  gathering_.Disconnect();
  if (currencyAmount_) currencyAmount_->OnDisable();
}

void MercenaryAltarWindow::UpdateView() {
  // Testing one button is enough: OnCreated makes all three together.
  if (!mercenaryManager_ || !offlineUpgradeButton_) return;
  upgradesState_ = mercenaryManager_->GetAltarUpgradesData();
  offlineUpgradeButton_->UpdateButtonView(upgradesState_->OfflineNextData);
  onlineUpgradeButton_->UpdateButtonView(upgradesState_->OnlineNextData);
  rosterUpgradeButton_->UpdateButtonView(upgradesState_->RosterNextData);
  rosterUpgradeButton_->UpdateRosterData(upgradesState_->RosterCurrentData);
  const int32_t places = upgradesState_->RosterCurrentData.UpgradeValue;
  // The manager reports free places, while the label shows taken ones: with 5 places and 2 free,
  // used is 3 and the label reads "3/5".
  const int32_t used = places - mercenaryManager_->GetAltarAvailablePlaces();
  SetLabel(
      WidgetAt<Engine::Ui::Text>(View(), availableAltarPlaces_),
      Localization::LocalizationManager::Format("{0}/{1}", {std::to_string(used), std::to_string(places)}),
      FontOf(localizationManager_.get()));
  // Repeated here so that a purchase or a collection shows at once, without waiting for the
  // signal.
  UpdateValuesOnTotalCollectedCurrencyChanged();
}

// Serves both as the signal's handler and as the last step of UpdateView; prices, locks and places
// are left as they are.
void MercenaryAltarWindow::UpdateValuesOnTotalCollectedCurrencyChanged() {
  if (!mercenaryManager_) return;
  // Passes false like CollectAllReward, so the amount shown is the one for collecting without an
  // advert.
  const int64_t amount = mercenaryManager_->GetAllAltarMercenariesCollectAmount(false);
  if (auto* text = WidgetAt<Engine::Ui::Text>(View(), collectedText_))
    text->SetValue(CurrencyManager::ConvertCurrency(amount));
  // Both ways of collecting are disabled at 0 and enabled from 1 upwards.
  for (const auto& path : {collectButton_, rvCollectButton_})
    if (auto* button = WidgetAt<Engine::Ui::Button>(View(), path)) button->SetInteractable(amount > 0);
  for (auto* button : {offlineUpgradeButton_.get(), onlineUpgradeButton_.get(), rosterUpgradeButton_.get()})
    if (button != nullptr) button->UpdateFillVisual();
}

void MercenaryAltarWindow::CollectAllReward() {
  if (!IsShown() || !mercenaryManager_) return;
  mercenaryManager_->CollectAllFromAltar(false);
  UpdateView();
}

// The gathered currency stays untouched until the advert succeeds.
void MercenaryAltarWindow::CollectAllRewardForRv() {
  if (!IsShown()) return;
  RequestRewarded(
      advertisementManager_.get(), CoreLogic::Advertisement::AdvertisingPlacementType::MercenaryAltar,
      [window = Engine::Handle<MercenaryAltarWindow>(this)](bool success) {
        MercenaryAltarWindow* self = window.Get();
        // The window can be destroyed while the advert plays; the handle then gives null and the
        // result is dropped.
        if (self == nullptr) return;
        if (!success) {
          // After a failure the window stays open with its amount intact, so the player can try
          // again or collect without the advert.
          if (self->eventManager_)
            self->eventManager_->PushEvent(Meta::Meta_SystemMessageEvent{std::string(kConnectionMessage)});
          return;
        }
        if (!self->mercenaryManager_) return;
        // True selects the advert's collection, where CollectAllReward passes false. The repaint
        // then brings the amount and the buttons up to date.
        self->mercenaryManager_->CollectAllFromAltar(true);
        self->UpdateView();
      });
}

// ---- MercenaryAltarBannerWindow

void MercenaryAltarBannerWindow::InjectServices(CoreLogic::Container::IServiceProvider& provider) {
  BattleWindowOf::InjectServices(provider);
  mercenaryManager_ = provider.GetService<CoreLogic::BattleLogic::Mercenary::MercenaryManager>();
  advertisementManager_ = provider.GetService<CoreLogic::Advertisement::AdvertisementManager>();
  eventManager_ = provider.GetService<CoreLogic::Events::EventManager>();
  localizationManager_ = provider.GetService<Localization::LocalizationManager>();
}

// Unlike the altar window, the banner subscribes its buttons on each showing and releases them on
// hiding. The amount is read once here and does not follow the gathering.
void MercenaryAltarBannerWindow::PrepareForShowing() {
  BattleWindowOf::PrepareForShowing();
  Engine::Ui::Element* view = View();
  if (view == nullptr) return;
  if (auto* text = WidgetAt<Engine::Ui::Text>(view, collectedAmountText_))
    text->SetValue(CurrencyManager::ConvertCurrency(
        mercenaryManager_ ? mercenaryManager_->GetAllMercenariesCollectAmount() : 0));
  if (auto* button = WidgetAt<Engine::Ui::Button>(view, showRvButton_))
    showRv_ = button->OnClick().Subscribe([this] { OnShowRvClicked(); });
  if (auto* button = WidgetAt<Engine::Ui::Button>(view, closeButton_))
    close_ = button->OnClick().Subscribe([this] { HideRequest(); });
}

void MercenaryAltarBannerWindow::PrepareForHiding() {
  showRv_ = {};
  close_ = {};
}

// Success collects and failure pushes the connection message; either way the banner then asks to
// be hidden, so it offers one attempt per showing.
void MercenaryAltarBannerWindow::OnShowRvClicked() {
  if (!IsShown()) return;
  RequestRewarded(
      advertisementManager_.get(), CoreLogic::Advertisement::AdvertisingPlacementType::MercenaryAltarBanner,
      [window = Engine::Handle<MercenaryAltarBannerWindow>(this)](bool success) {
        MercenaryAltarBannerWindow* self = window.Get();
        if (self == nullptr) return;
        if (success) {
          if (self->mercenaryManager_) self->mercenaryManager_->CollectAllFromAltarBanner();
        } else if (self->eventManager_) {
          self->eventManager_->PushEvent(Meta::Meta_SystemMessageEvent{std::string(kConnectionMessage)});
        }
        self->HideRequest();
      });
}

}  // namespace TW::RH::ScenicLogic::Battle::UI::WindowManagement::Windows::Offers
