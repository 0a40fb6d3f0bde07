/*
 * Runs the map window: a teleport request is checked against the player's currency and leads to
 * either the confirm view or the offer view, whose counterpart for missing content is opened
 * separately. OnCreated binds the views, PrepareForShowing and PrepareForHiding attach and release
 * clicks and the bus subscription, and ProcessShow and ProcessHide switch the map and the battle
 * HUD. The flags subscribed_ and hudHidden_ record what has to be undone, so the undo steps can
 * run more than once, which OnDestroy relies on.
 */
#include "ScenicLogic/Battle/LocationMap/LocationMapWindow.h"

#include <stdexcept>

#include "Common/Events/EventManager.h"
#include "CoreLogic/Advertisement/AdvertisementManager.h"
#include "CoreLogic/BattleLogic/BattleManager.h"
#include "CoreLogic/Chapters/ChaptersManager.h"
#include "CoreLogic/Currency/CurrencyManager.h"
#include "CoreLogic/Defaults/DefsManager.h"
#include "CoreLogic/LocationMap/LocationMapDataContainer.h"
#include "Engine/Tween/Tween.h"
#include "Engine/Ui/UiSystem.h"
#include "ScenicLogic/Battle/LocationMap/LocationMapEvents.h"
#include "ScenicLogic/Battle/LocationMap/ViewElements.h"
#include "ScenicLogic/CoreLogic/AssetBundles/AssetBundlesLoader.h"
#include "ScenicLogic/LocationMap/LocationMapController.h"
#include "ScenicLogic/Meta/MetaEvents.h"
#include "ScenicLogic/SceneManagement/GameSceneManager.h"

namespace TW::RH::ScenicLogic::Battle::LocationMap {

// Any of these services may be missing; the methods below check each one before using it.
void LocationMapWindow::InjectServices(CoreLogic::Container::IServiceProvider& provider) {
  BattleWindowOf::InjectServices(provider);
  if (const auto defs = provider.GetService<CoreLogic::Defaults::DefsManager>())
    definitions_ = defs->LocationMapDataContainer();
  ads_ = provider.GetService<CoreLogic::Advertisement::AdvertisementManager>();
  currency_ = provider.GetService<CoreLogic::Currency::CurrencyManager>();
  bus_ = provider.GetService<CoreLogic::Events::EventManager>();
  chapters_ = provider.GetService<CoreLogic::Chapters::ChaptersManager>();
  scenes_ = provider.GetService<SceneManagement::GameSceneManager>();
  battle_ = provider.GetService<CoreLogic::BattleLogic::BattleManager>();
  // The content loader is made during start-up; the scene services hand it out once it is.
  if (const auto sceneServices = provider.GetService<const SceneManagement::GameSceneServices>();
      sceneServices && sceneServices->bundlesLoader)
    bundles_ = sceneServices->bundlesLoader();
  tweens_ = provider.GetService<Engine::Tween::TweenManager>();
  ui_ = provider.GetService<Engine::Ui::UiSystem>();
}

// Slots and views with buttons get a reference to this window, so OnDestroy has to unbind them
// before it goes away.
void LocationMapWindow::OnCreated() {
  Engine::Ui::Element* view = View();
  if (view == nullptr) return;
  for (LocationMapChapterSlot& slot : bar_._chapterSlots) slot.Inject(*this, *view);
  confirmView_.Bind(*this, *view);
  offerView_.Bind(*this, *view);
  bundleNotLoadedWindow_.Bind(*view);
}

void LocationMapWindow::PrepareForShowing() {
  BattleWindowOf::PrepareForShowing();
  // The dialogs are closed on every showing, so one left open last time does not come back with
  // the window.
  confirmView_.Hide();
  offerView_.Hide();
  bundleNotLoadedWindow_.Hide();
  Engine::Ui::Element* view = View();
  if (view == nullptr) return;
  // Without definitions the offer shows a reward of 0.
  ViewElements::SetText(*view, offerRewardAmountText_,
                        std::to_string(definitions_ ? definitions_->OfferInfo.RvRewardValue : 0));
  ViewElements::SetSprite(*view, offerIconImage_, CurrencyIcon(MapView::Currency));
  // The click handlers capture `this`, so offer_ and close_ hold them just until PrepareForHiding
  // resets both.
  offer_ = ViewElements::OnClick(*view, offerButton_, [this] { OfferBtnClicked(); });
  close_ = ViewElements::OnClick(*view, closeButton_, [this] { HideRequest(); });
  // The flag keeps a repeated showing from subscribing twice, which would handle one teleport
  // request twice.
  if (bus_ && !subscribed_) {
    subscribed_ = true;
    bus_->SubscribeTo<&LocationMapWindow::OnTryTeleport>(this);
  }
}

void LocationMapWindow::ProcessShow() {
  // The map shows through the part the window's bars leave open: the hero is put in its middle.
  Engine::Ui::Element* view = View();
  // The shift is the offset from the window's centre to the open area's centre: centres at (0, 0)
  // and (0, 40) give (0, 40). Without a view or that area it is zero.
  const Engine::Ui::Element* open = view != nullptr ? view->Find(kMapArea) : nullptr;
  const TW::RH::Common::Vector2 shift =
      open != nullptr ? open->WorldCenter() - view->WorldCenter() : TW::RH::Common::Vector2(0.0f);
  if (auto* controller = ScenicLogic::LocationMap::LocationMapController::Instance())
    controller->ShowMap(shift);
  // The map is the scene under the whole interface: the battle HUD steps aside while it shows.
  if (Engine::Ui::Element* hud = ui_ ? ui_->Find(kHud) : nullptr; hud != nullptr && hud->ActiveSelf()) {
    // Reached only if the HUD was active, so a HUD that something else had already hidden is not
    // marked and RestoreHud will not switch it on.
    hud->SetActive(false);
    hudHidden_ = true;
  }
}

// Can run again after a normal hide: resetting empty handles does nothing and the flag stops a
// second unsubscribe.
void LocationMapWindow::PrepareForHiding() {
  offer_ = {};
  close_ = {};
  if (bus_ && subscribed_) {
    subscribed_ = false;
    bus_->UnSubscribeFrom<&LocationMapWindow::OnTryTeleport>(this);
  }
}

void LocationMapWindow::ProcessHide() {
  if (auto* controller = ScenicLogic::LocationMap::LocationMapController::Instance()) controller->HideMap();
  RestoreHud();
}

// Undoes only this window's own hiding of the HUD. The flag is cleared first, so the second call
// from OnDestroy has no effect.
void LocationMapWindow::RestoreHud() {
  if (!hudHidden_) return;
  hudHidden_ = false;
  if (Engine::Ui::Element* hud = ui_ ? ui_->Find(kHud) : nullptr) hud->SetActive(true);
}

// The window can be destroyed while still shown, so the subscription, the click handlers and the
// HUD are put right here before the views are unbound.
void LocationMapWindow::OnDestroy() {
  PrepareForHiding();
  RestoreHud();
  for (LocationMapChapterSlot& slot : bar_._chapterSlots) slot.Unbind();
  confirmView_.Unbind();
  offerView_.Unbind();
  bundleNotLoadedWindow_.Unbind();
  BattleWindowOf::OnDestroy();
}

// The subscription begins in PrepareForShowing, so a request can arrive before the window counts
// as shown; it is then dropped.
void LocationMapWindow::OnTryTeleport(const TryTeleportEvent& event) {
  if (IsShown()) ShowConfirmToTeleport(event);
}

// Without a currency service the answer is false, so a teleport request leads to the offer view.
bool LocationMapWindow::CanSpendHomewardBoneCurrency(int64_t amount) const {
  return currency_ && currency_->CanSpend(MapView::Currency, amount);
}

// Serves targets named by chapter id; the overload below takes a transform from the event. Both
// check the price first, so a player who cannot pay gets the offer instead of the confirm view.
void LocationMapWindow::ShowConfirmToTeleport(const std::string& chapterId, int64_t cost,
                                              const std::string& locationType) {
  if (!CanSpendHomewardBoneCurrency(cost)) {
    ShowMapOfferView();
    return;
  }
  confirmView_.Show(chapterId, cost, locationType);
  confirmView_.Activate();
}

void LocationMapWindow::ShowConfirmToTeleport(const TryTeleportEvent& event) {
  if (!CanSpendHomewardBoneCurrency(event.TeleportCost)) {
    ShowMapOfferView();
    return;
  }
  // The target is passed on as a weak pointer and is not checked here for having expired.
  confirmView_.Show(event.TeleportTransform, event.TeleportCost, event.LocationType);
  confirmView_.Activate();
}

void LocationMapWindow::ShowMapOfferView() {
  offerView_.Show();
}

void LocationMapWindow::ShowBundlesNotLoadedWindow(const std::string& chapterIndex) {
  bundleNotLoadedWindow_.Show(chapterIndex);
}

void LocationMapWindow::OfferBtnClicked() {
  if (!ads_) return;
  // The advert may answer after the window is gone: the answer holds only shared services.
  (void)ads_->TryToShowRewarded(
      kPlacement,
      [currency = currency_, bus = bus_, definitions = definitions_](bool success) {
        // The amount is read when the advert answers, from the same OfferInfo value that the
        // window shows as the reward. The captured shared pointers keep the services alive until
        // then.
        if (success) {
          if (currency && definitions)
            currency->AddCurrencyAmount(MapView::Currency, definitions->OfferInfo.RvRewardValue);
          return;
        }
        // Every unsuccessful answer leads to this one message, whatever the cause, and no currency
        // is added.
        if (bus) bus->PushEvent(Meta::Meta_SystemMessageEvent{std::string(kConnectionMessage)});
      },
      CoreLogic::Advertisement::AdvertisingPlacementType::LocationMap,
      CoreLogic::Advertisement::TypeReward::Unknown, 1);
}

// A failed lookup that throws std::runtime_error gives an empty name, so a missing icon does not
// stop the window from opening. Other exception types still pass through.
std::string LocationMapWindow::CurrencyIcon(CoreLogic::Currency::CurrencyType currency) const {
  try {
    return currencyIcons_.Get(currency, GameResources::CurrencyViewPlacement::Default);
  } catch (const std::runtime_error&) {
    return {};
  }
}

}  // namespace TW::RH::ScenicLogic::Battle::LocationMap
