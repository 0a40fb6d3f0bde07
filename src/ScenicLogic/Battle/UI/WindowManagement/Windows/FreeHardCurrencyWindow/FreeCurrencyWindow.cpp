/*
 * Offers one reward in exchange for a rewarded advert. PrepareForShowing caches the window data
 * and fills the view from it; the watch button then leads through ShowAd to OnAdFinished, which
 * pays by way of Grant and reports the outcome, while the close button reports a refusal. ShowAd
 * and Close do nothing without cached data. A running advert holds its own reference to that data,
 * so a later showing that replaces the cache does not change what the advert pays.
 */
#include "ScenicLogic/Battle/UI/WindowManagement/Windows/FreeHardCurrencyWindow/FreeCurrencyWindow.h"

#include "Common/EnumNames.h"
#include "Common/Events/EventManager.h"
#include "CoreLogic/AdaptiveRV/AdaptiveRVEvents.h"
#include "CoreLogic/AdaptiveRV/AdaptiveRVManager.h"
#include "CoreLogic/Advertisement/AdvertisementManager.h"
#include "CoreLogic/Advertisement/Events/AdvertisementEvents.h"
#include "CoreLogic/Currency/CurrencyManager.h"
#include "CoreLogic/Debug.h"
#include "CoreLogic/Inventory/InventoryItem.h"
#include "CoreLogic/Shop/ShopManager.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Element.h"
#include "Engine/Ui/Graphic.h"
#include "Engine/Ui/Text.h"
#include "ScenicLogic/Battle/UI/WindowManagement/Windows/Offers/OfferViews.h"
#include "ScenicLogic/Localization/LocalizationManager.h"
#include "ScenicLogic/Meta/MetaEvents.h"
#include "ScenicLogic/UI/Events/UIEvents.h"

namespace TW::RH::ScenicLogic::Battle::UI::WindowManagement::Windows::FreeHardCurrencyWindow {

using CoreLogic::Advertisement::TypeReward;
using CoreLogic::Advertisement::Events::PlayerActionOnReward;
using CoreLogic::Advertisement::Events::RewardedGameHudEvent;
using Offers::SetLabel;
using Offers::WidgetAt;

namespace {

// The localisation key of each reward's name on the window.
std::string_view RewardNameKey(TypeReward type) {
  switch (type) {
    case TypeReward::Soft:
      return "Window_free_currency_reward_soft";
    case TypeReward::Hard:
      return "Window_free_currency_reward_hard";
    case TypeReward::Amethyst:
      return "Window_free_currency_reward_amethyst";
    case TypeReward::WeaponScroll:
      return "Window_free_currency_reward_weapon_scroll";
    case TypeReward::RingScroll:
      return "Window_free_currency_reward_ring_scroll";
    case TypeReward::ArmorScroll:
      return "Window_free_currency_reward_armor_scroll";
    case TypeReward::PetScroll:
      return "Window_free_currency_reward_pet_scroll";
    case TypeReward::CommonKey:
      return "Window_free_currency_reward_common_key";
    case TypeReward::RareKey:
      return "Window_free_currency_reward_rare_key";
    case TypeReward::FestivalCurrency:
      return "Window_free_currency_reward_festival";
    default:
      // An empty key tells PrepareForShowing that the reward has no name here; it logs this and
      // leaves the label alone.
      return {};
  }
}

// Keys are added by the shop; every other reward is paid through the day's currency-for-ad views.
bool PaidThroughAllowance(TypeReward type) {
  // Stated as an exclusion, so a newly added reward type falls under the daily allowance unless it
  // is named here.
  return type != TypeReward::CommonKey && type != TypeReward::RareKey;
}

}  // namespace

// A service may be none: the code below checks each one where it is used.
void FreeCurrencyWindow::InjectServices(CoreLogic::Container::IServiceProvider& provider) {
  BattleWindowOf::InjectServices(provider);
  advertisementManager_ = provider.GetService<CoreLogic::Advertisement::AdvertisementManager>();
  shopManager_ = provider.GetService<CoreLogic::Shop::ShopManager>();
  localizationManager_ = provider.GetService<Localization::LocalizationManager>();
  eventManager_ = provider.GetService<CoreLogic::Events::EventManager>();
}

// A button missing from the template is simply left unwired. The handlers capture this, so their
// subscriptions are kept in members and dropped in OnDestroy.
void FreeCurrencyWindow::OnCreated() {
  Engine::Ui::Element* view = View();
  if (view == nullptr) return;
  if (auto* close = WidgetAt<Engine::Ui::Button>(view, closeButton_))
    close_ = close->OnClick().Subscribe([this] { Close(); });
  if (auto* ads = WidgetAt<Engine::Ui::Button>(view, adsButton_))
    ads_ = ads->OnClick().Subscribe([this] { ShowAd(); });
}

void FreeCurrencyWindow::OnDestroy() {
  close_ = {};
  ads_ = {};
  BattleWindowOf::OnDestroy();
}

bool FreeCurrencyWindow::CanWatch() const {
  if (!cachedWindowData_) return false;
  // Keys are answered before the manager is asked: a common key can be watched for with 0 views
  // left, while soft currency with 0 views cannot. A key offer passes even with no advertisement
  // manager, and ShowAd then reports the failure.
  if (!PaidThroughAllowance(cachedWindowData_->TypeReward)) return true;
  return advertisementManager_ && advertisementManager_->CountAvailableShowCurrencyAd() > 0;
}

void FreeCurrencyWindow::PrepareForShowing() {
  // Cached before anything is filled in, because CanWatch below reads the cached data and not the
  // window's own. Without data the widgets keep what they showed before.
  cachedWindowData_ = WindowData();
  BattleWindowOf::PrepareForShowing();
  if (!cachedWindowData_) return;
  const std::string font = localizationManager_ ? localizationManager_->CurrentFontName() : std::string();
  // Set once per showing. The number of views can change while the window is open, so ShowAd asks
  // CanWatch again.
  if (auto* ads = WidgetAt<Engine::Ui::Button>(View(), adsButton_)) ads->SetInteractable(CanWatch());
  if (localizationManager_) {
    SetLabel(WidgetAt<Engine::Ui::Text>(View(), adsText_),
             "<sprite name=AD> " + localizationManager_->GetTranslation("Window_energy_get"), font);
    const std::string_view key = RewardNameKey(cachedWindowData_->TypeReward);
    // Only the name is skipped for an unknown reward; the amount and the icon below are still set.
    if (key.empty()) {
      CoreLogic::Debug::LogError("TypeReward " +
                                 std::string(TW::RH::Common::EnumToString(cachedWindowData_->TypeReward)) +
                                 " has no view on the free-currency window");
    } else {
      SetLabel(WidgetAt<Engine::Ui::Text>(View(), rewardName_), localizationManager_->GetTranslation(key),
               font);
    }
  }
  SetLabel(WidgetAt<Engine::Ui::Text>(View(), price_),
           "x" + CoreLogic::Currency::CurrencyManager::ConvertCurrency(cachedWindowData_->CurrencyAmount),
           font);
  if (auto* icon = WidgetAt<Engine::Ui::Image>(View(), rewardIcon_))
    icon->SetSprite(RewardSprite(cachedWindowData_->TypeReward));
}

// Returns a reference to one of the window's own strings, so it must not be kept longer than the
// window. The fallback serves two cases: a type with no case here, and a known type whose sprite
// the template left empty.
const std::string& FreeCurrencyWindow::RewardSprite(TypeReward type) const {
  const std::string* sprite = nullptr;
  switch (type) {
    case TypeReward::Soft:
      sprite = &crystalIcon_;
      break;
    case TypeReward::Hard:
      sprite = &goldIcon_;
      break;
    case TypeReward::Amethyst:
      sprite = &amethystIcon_;
      break;
    case TypeReward::WeaponScroll:
      sprite = &weaponScrollIcon_;
      break;
    case TypeReward::RingScroll:
      sprite = &ringScrollIcon_;
      break;
    case TypeReward::ArmorScroll:
      sprite = &armorScrollIcon_;
      break;
    case TypeReward::PetScroll:
      sprite = &petScrollIcon_;
      break;
    case TypeReward::CommonKey:
      sprite = &commonKeyIcon_;
      break;
    case TypeReward::RareKey:
      sprite = &rareKeyIcon_;
      break;
    case TypeReward::FestivalCurrency:
      sprite = &festivalCurrencyIcon_;
      break;
    default:
      break;
  }
  return sprite != nullptr && !sprite->empty() ? *sprite : fallbackIcon_;
}

void FreeCurrencyWindow::ShowAd() {
  if (!IsShown() || !cachedWindowData_) return;
  // No view left today: the button is inactive, and a press that comes anyway asks for no ad.
  if (!CanWatch()) return;
  // Shares ownership of the data with the callback, which may run long after this method has
  // returned.
  const auto data = cachedWindowData_;
  // The window is looked up again when the answer arrives. If it is gone by then, the result is
  // dropped: nothing is granted and no event is sent.
  auto done = [window = Engine::Handle<FreeCurrencyWindow>(this), data](bool result) {
    if (FreeCurrencyWindow* self = window.Get()) self->OnAdFinished(*data, result);
  };
  // The rules always answer, at once (a benefit skips the advert, or none can be shown) or when the
  // advert ends; the outcome is reported from that answer.
  if (!advertisementManager_) {
    // With no manager to answer, the method answers for it, so the player gets the same message
    // and the same events as after a failed advert.
    done(false);
    return;
  }
  (void)advertisementManager_->TryToShowRewarded(
      CoreLogic::Advertisement::AdvertisementManager::VideoRewarded, done,
      CoreLogic::Advertisement::AdvertisingPlacementType::FreeCurrency, data->TypeReward,
      data->CurrencyAmount);
}

// On success the consent event goes out first, then the reward is paid and the window hidden; on
// failure the window stays open, so the player can try again. Either way the HUD event comes last
// and carries the outcome. The data reference stays valid throughout because the callback owns a
// share of it.
void FreeCurrencyWindow::OnAdFinished(const Types::FreeHardCurrencyWindowData& data, bool result) {
  const auto& bus = eventManager_;
  if (result) {
    if (bus) bus->PushEvent(CoreLogic::AdaptiveRV::ConsentRvEvent{});
    // Paid without asking whether the window is still shown or a bus exists, so a reward earned
    // while the window was hidden is not lost. Only the hiding depends on the window being shown.
    Grant(data);
    if (IsShown()) HideRequest();
  } else if (bus) {
    bus->PushEvent(Meta::Meta_SystemMessageEvent{"Window_shop_system_connection"});
    bus->PushEvent(CoreLogic::AdaptiveRV::RefuseRvEvent{data.TypeReward});
  }
  if (bus)
    bus->PushEvent(
        RewardedGameHudEvent{result ? PlayerActionOnReward::Watched : PlayerActionOnReward::CanNotWatched,
                             data.TypeReward, data.CurrencyAmount});
}

// Does nothing while the window is not shown, so a stray press sends no second refusal. Hiding
// does not depend on the bus.
void FreeCurrencyWindow::Close() {
  if (!IsShown() || !cachedWindowData_) return;
  if (const auto& bus = eventManager_) {
    bus->PushEvent(RewardedGameHudEvent{PlayerActionOnReward::Closed, cachedWindowData_->TypeReward,
                                        cachedWindowData_->CurrencyAmount});
    bus->PushEvent(CoreLogic::AdaptiveRV::RefuseRvEvent{cachedWindowData_->TypeReward});
  }
  HideRequest();
}

// Sends each reward to whoever keeps it: currencies and scrolls go through the advertisement
// manager, which PaidThroughAllowance mirrors, and chest keys go to the shop. If that service is
// none, nothing is paid.
void FreeCurrencyWindow::Grant(const Types::FreeHardCurrencyWindowData& data) {
  const TypeReward type = data.TypeReward;
  const int64_t amount = data.CurrencyAmount;
  // Scrolls and keys take a 32-bit count, so their amounts must not exceed 2147483647; currencies
  // are passed on in full.
  const auto quantity = static_cast<int32_t>(amount);
  auto* ads = advertisementManager_.get();
  const auto& bus = eventManager_;
  // Worked out only when an animation event is really sent: the centre of the view, or the origin
  // when there is no view.
  const auto position = [this] {
    const Engine::Ui::Element* view = View();
    const auto centre = view ? view->WorldCenter() : TW::RH::Common::Vector2{0.0f};
    return Vector3{centre.x, centre.y, 0.0f};
  };
  using Shop = CoreLogic::Shop::ChestKeyType;
  using Ids = CoreLogic::AdaptiveRV::AdaptiveRVManager;
  switch (type) {
    case TypeReward::Soft:
      // The payment stands before the bus check on purpose: the operands run left to right, so the
      // currency is paid even without a bus, and the animation is sent only if the payment
      // returned true. Swapping them would tie the payment to the bus. Hard currency below works
      // the same way.
      if (ads && ads->OnSoftCurrencyByAdsShowed(amount) && bus)
        bus->PushEvent(ScenicLogic::UI::Events::Currency_AddSoftAnimationEvent{position()});
      return;
    case TypeReward::Hard:
      if (ads && ads->OnHardCurrencyByAdsShowed(amount) && bus)
        bus->PushEvent(ScenicLogic::UI::Events::Currency_AddHardAnimationEvent{position()});
      return;
    case TypeReward::Amethyst:
      // No animation follows this payment or those of the scrolls and festival currency, so the
      // result is dropped.
      if (ads) (void)ads->OnAmethystCurrencyByAdsShowed(amount);
      return;
    case TypeReward::WeaponScroll:
      if (ads) (void)ads->OnMaterialByAdsShowed({std::string(Ids::WeaponId), quantity});
      return;
    case TypeReward::RingScroll:
      if (ads) (void)ads->OnMaterialByAdsShowed({std::string(Ids::RingId), quantity});
      return;
    case TypeReward::ArmorScroll:
      if (ads) (void)ads->OnMaterialByAdsShowed({std::string(Ids::ArmorId), quantity});
      return;
    case TypeReward::PetScroll:
      if (ads) (void)ads->OnMaterialByAdsShowed({std::string(Ids::PetId), quantity});
      return;
    case TypeReward::CommonKey:
      // Keys do not touch the daily views, which is why PaidThroughAllowance leaves out exactly
      // these two types; the two places have to change together.
      if (shopManager_) shopManager_->AddChestKey(Shop::Old, quantity);
      return;
    case TypeReward::RareKey:
      if (shopManager_) shopManager_->AddChestKey(Shop::Rich, quantity);
      return;
    case TypeReward::FestivalCurrency:
      if (ads) (void)ads->OnFestivalCurrencyByAdsShowed(amount);
      return;
    // A new reward type needs a case here as well as in RewardNameKey and RewardSprite; until then
    // it is logged and nothing is paid.
    default:
      CoreLogic::Debug::LogError("Hasn't reward type: " + std::string(TW::RH::Common::EnumToString(type)));
      return;
  }
}

}  // namespace TW::RH::ScenicLogic::Battle::UI::WindowManagement::Windows::FreeHardCurrencyWindow
