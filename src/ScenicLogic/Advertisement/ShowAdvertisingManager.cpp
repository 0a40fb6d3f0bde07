/*
 * Picks which window or advert comes up at certain moments of play. The constructor wires only the
 * rate-us prompt after a boss kill; StartPlacement adds the other moments once their managers
 * exist. Most of those go through TryShowAdOnTrigger to RunPlacement, which tries its candidates
 * in a fixed order and stops at the first that succeeds. A stored offer counter advances with each
 * successful moment and decides when the subscription and battle pass get their turn. Windows are
 * requested by events on the bus, some of them held back to the end of the frame.
 */
#include "ScenicLogic/Advertisement/ShowAdvertisingManager.h"

#include <exception>
#include <typeindex>
#include <utility>

#include <fmt/format.h>

#include "Common/Events/EventManager.h"
#include "CoreLogic/Advertisement/AdvertisementManager.h"
#include "CoreLogic/BattleLogic/Events/BattleLogicEvents.h"
#include "CoreLogic/BattleLogic/HeroLevel.h"
#include "CoreLogic/BattleLogic/Mercenary/MercenaryManager.h"
#include "CoreLogic/Defaults/DefsManager.h"
#include "CoreLogic/Dungeons/Events/DungeonsEvents.h"
#include "CoreLogic/ILog.h"
#include "CoreLogic/MergeOfferModule/MergeOfferManager.h"
#include "CoreLogic/Offer/OfferManager.h"
#include "CoreLogic/RateUs/RateUsManager.h"
#include "CoreLogic/Shop/Data/IapDataContainer.h"
#include "CoreLogic/Shop/ShopManager.h"
#include "CoreLogic/Subscription/SubscriptionCommonData.h"
#include "CoreLogic/TimeManagement/PauseManager.h"
#include "Engine/Tasks/TaskScheduler.h"
#include "ScenicLogic/ApplicationEvents.h"
#include "ScenicLogic/Battle/Types/WindowData.h"
#include "ScenicLogic/Battle/WindowEvents.h"
#include "ScenicLogic/Battle/WorldEvents.h"

namespace TW::RH::ScenicLogic::Advertisement {

ShowAdvertisingManager::ShowAdvertisingManager(
    std::shared_ptr<CoreLogic::BattleLogic::Mercenary::MercenaryManager> mercenaries,
    std::shared_ptr<CoreLogic::Events::EventManager> eventManager,
    std::shared_ptr<CoreLogic::RateUs::RateUsManager> rateUs,
    std::shared_ptr<Engine::Tasks::TaskScheduler> scheduler, std::function<bool()> windowsBusy)
    : mercenaries_(std::move(mercenaries)),
      eventManager_(std::move(eventManager)),
      rateUs_(std::move(rateUs)),
      scheduler_(std::move(scheduler)),
      windowsBusy_(std::move(windowsBusy)) {
  // All three are needed for the prompt; with one missing, boss kills are not listened to.
  if (eventManager_ && rateUs_ && scheduler_)
    eventManager_->SubscribeTo<&ShowAdvertisingManager::OnMonsterKilled>(this);
}

ShowAdvertisingManager::~ShowAdvertisingManager() {
  // Pending tasks use this object after their waits, so the waits must end with it.
  lifetime_.Cancel();
}

bool ShowAdvertisingManager::TryShowMercenaryAltarBanner() {
  // The result matters to RunPlacement: true means a window was requested and the moment is used
  // up.
  if (!mercenaries_ || !eventManager_ || !mercenaries_->CanShowAltarBanner()) return false;
  mercenaries_->SetAltarBannerTimestamp();
  eventManager_->PushEvent(
      Battle::BattleShowWindowEvent(std::make_shared<Battle::Types::MercenaryAltarBannerWindowData>(), true));
  return true;
}

void ShowAdvertisingManager::OnMonsterKilled(
    const CoreLogic::BattleLogic::Events::MonsterKilledEvent& killed) {
  // TryToShow stands last, so it is asked only for boss kills that could really lead to a prompt.
  if (!killed.IsBoss || !rateUs_ || !scheduler_ || !rateUs_->TryToShow()) return;
  Engine::Tasks::Forget(ShowRateUsAsync());
}

Engine::Tasks::Task<> ShowAdvertisingManager::ShowRateUsAsync() {
  co_await scheduler_->Delay(kRateUsDelaySeconds, Engine::Tasks::TimeKind::Game, lifetime_.Token());
  // The delay alone is not enough: a window still open when it ends keeps the prompt waiting until
  // none is. Without windowsBusy_ the prompt comes straight after the delay.
  if (windowsBusy_) co_await scheduler_->WaitUntil([this] { return !windowsBusy_(); }, lifetime_.Token());
  eventManager_->PushEvent(
      Battle::BattleShowWindowEvent(std::make_shared<Battle::Types::RateUsBattleWindowData>(), true));
}

// ---- the placement ---------------------------------------------------------------------------------

using CoreLogic::Offer::OfferTriggers;

void ShowAdvertisingManager::StartPlacement(Placement placement) {
  // The first complete placement stays for good; later calls are ignored, which also keeps the
  // handlers below from being subscribed twice. Shop, MergeOffers, Pause and Log may be missing
  // and are tested where they are used.
  if (placement_ || !eventManager_ || !placement.Offers || !placement.Ads || !placement.Defs) return;
  placement_ = std::move(placement);
  // Checked once at load: a cycle of 0 or less would divide by zero, so its promotion is never chosen.
  if (const auto* ad = placement_->Ads->AdvertisingCommonData(); ad != nullptr && placement_->Log) {
    if (ad->SubscriptionFrequency <= 0)
      placement_->Log->LogError(
          fmt::format("advertisingCommonData: SubscriptionFrequency {0} is not positive; the subscription is "
                      "never promoted",
                      ad->SubscriptionFrequency));
    if (ad->BattlePassFrequency <= 0)
      placement_->Log->LogError(fmt::format(
          "advertisingCommonData: BattlePassFrequency {0} is not positive; the battle pass is never promoted",
          ad->BattlePassFrequency));
  }
  // Subscribed only after placement_ is filled, because OnGameLoaded reads it without a check.
  eventManager_->SubscribeTo<&ShowAdvertisingManager::OnGameLoaded>(this);
  eventManager_->SubscribeTo<&ShowAdvertisingManager::OnReturnToBase>(this);
  eventManager_->SubscribeTo<&ShowAdvertisingManager::OnPlayerRiseStarted>(this);
  eventManager_->SubscribeTo<&ShowAdvertisingManager::OnShowWindow>(this);
  eventManager_->SubscribeTo<&ShowAdvertisingManager::OnDungeonCompleted>(this);
  eventManager_->SubscribeTo<&ShowAdvertisingManager::OnWindowHidden>(this);
}

void ShowAdvertisingManager::OnGameLoaded(const GameLoaded&) {
  const auto& iap = placement_->Defs->IapDataContainer();
  const auto* sub = iap && iap->SubscriptionCommonData ? &*iap->SubscriptionCommonData : nullptr;
  // This window is separate from the Start moment below: it does not touch the offer counter, and
  // both can come from one load.
  if (sub != nullptr && sub->SubscriptionWindowStartOnGameLoaded &&
      HeroLevel() >= sub->ShowSubscriptionOfferOnLevel && !HasSubscription()) {
    AtEndOfFrame([this] {
      eventManager_->PushEvent(
          Battle::BattleShowWindowEvent(std::make_shared<Battle::Types::SubscriptionWindowData>(), true));
    });
  }
  TryShowAdOnTrigger(OfferTriggers::Start);
}

void ShowAdvertisingManager::OnReturnToBase(const Battle::ReturnToBaseEvent&) {
  TryShowAdOnTrigger(OfferTriggers::Base);
}

void ShowAdvertisingManager::OnPlayerRiseStarted(const Battle::PlayerRiseStarted&) {
  TryShowAdOnTrigger(OfferTriggers::Death);
}

void ShowAdvertisingManager::OnShowWindow(const Battle::BattleShowWindowEvent& e) {
  // The cast gives null for other windows and for an event without data, so only the inventory
  // passes.
  if (dynamic_cast<const Battle::Types::InventoryData*>(e.windowData.get()) == nullptr) return;
  // After the window system has taken the inventory's request, so that what the moment shows comes
  // over the inventory and not under it.
  AtEndOfFrame([this] { TryShowAdOnTrigger(OfferTriggers::InventoryOpen); });
}

void ShowAdvertisingManager::OnDungeonCompleted(
    const CoreLogic::Dungeons::Events::CompleteDungeonBattleEvent&) {
  TryShowAdOnTrigger(OfferTriggers::DungeonCompleted);
}

void ShowAdvertisingManager::OnWindowHidden(const Battle::BattleHiddenActiveWindowEvent& e) {
  if (e.windowDataType != std::type_index(typeid(Battle::Types::FusionWindowData))) return;
  AtEndOfFrame([this] { TryShowMergeOffer(); });
}

void ShowAdvertisingManager::TryShowAdOnTrigger(OfferTriggers trigger) {
  if (!placement_) return;
  // A moment that yields nothing leaves the counter alone, so a promotion whose turn it is keeps
  // that turn for the next moment.
  if (RunPlacement(trigger)) placement_->Ads->SetOfferCounter(placement_->Ads->OfferCounter() + 1);
}

bool ShowAdvertisingManager::RunPlacement(OfferTriggers trigger) {
  // A throw from a step is logged and counts as nothing shown, so it neither moves the counter nor
  // reaches the event's sender.
  try {
    std::string offerId;
    if (placement_->Offers->CanShowAnyOffer(trigger, offerId)) {
      ShowAnyOffer(offerId);
      return true;
    }
    // The altar banner competes only at game load, after offers and ahead of the counted
    // promotions.
    if (trigger == OfferTriggers::Start && TryShowMercenaryAltarBanner()) return true;
    const auto* ad = placement_->Ads->AdvertisingCommonData();
    const int32_t counter = placement_->Ads->OfferCounter();
    // With a frequency of 5 and a show-after number of 2, the counters 2, 7 and 12 match. The test
    // for a positive frequency must stay ahead of the remainder, which would otherwise divide by
    // zero. A show-after number equal to or above the frequency matches no counter.
    if (ad != nullptr && ad->SubscriptionFrequency > 0 &&
        counter % ad->SubscriptionFrequency == ad->SubscriptionShowAfterNumber && !HasSubscription()) {
      eventManager_->PushEvent(
          Battle::BattleShowWindowEvent(std::make_shared<Battle::Types::SubscriptionWindowData>(), true));
      return true;
    }
    // With no way to ask, the pass counts as not bought and may be promoted.
    const bool passBought = placement_->HasBoughtBattlePass && placement_->HasBoughtBattlePass();
    // When both promotions match the same counter the subscription wins; a player who already has
    // it gets the battle pass instead.
    if (ad != nullptr && ad->BattlePassFrequency > 0 &&
        counter % ad->BattlePassFrequency == ad->BattlePassAfterNumber && !passBought) {
      eventManager_->PushEvent(Battle::BattleShowWindowEvent(
          std::make_shared<Battle::Types::BattlePassWindowData>(true, true), true));
      return true;
    }
    if (TryToShowInterstitial()) return true;
    // Nothing is shown on this path, but true still advances the counter. Otherwise a counter at 0
    // could stay there and not reach a promotion due at 2.
    return placement_->Ads->CanShowOffer();
  } catch (const std::exception& e) {
    if (placement_->Log)
      placement_->Log->LogError(
          fmt::format("The placement of moment {0} failed: {1}", static_cast<int32_t>(trigger), e.what()));
    return false;
  }
}

bool ShowAdvertisingManager::TryToShowInterstitial() {
  if (!placement_) return false;
  const auto* ad = placement_->Ads->AdvertisingCommonData();
  // Without the settings the level limit falls to 0.
  const int32_t from = ad != nullptr ? ad->LevelToStartInterstitial : 0;
  constexpr std::string_view kPlacement = "Interstitial";
  if (HeroLevel() < from || !placement_->Ads->CanShowInterstitial(kPlacement)) return false;
  // The request may end before it returns: the game is then left unpaused.
  const auto ended = std::make_shared<bool>(false);
  // The callback may come after this manager is gone, so it checks this weak pointer before it
  // touches a member. The ended flag is shared for a like reason: it has to outlive this call.
  const std::weak_ptr<int> alive = alive_;
  const bool accepted = placement_->Ads->TryToShowInterstitial(kPlacement, [this, alive, ended](bool) {
    *ended = true;
    if (!alive.expired()) interstitialPause_.reset();
  });
  // If the callback has already run, its reset is over and nothing would release a pause taken
  // now. Otherwise the pause is held until the callback drops it.
  if (accepted && !*ended && placement_->Pause) interstitialPause_ = placement_->Pause->HoldPause();
  return accepted;
}

void ShowAdvertisingManager::TryShowMergeOffer() {
  if (!placement_ || !placement_->MergeOffers) return;
  std::shared_ptr<const CoreLogic::Equipment::EquipmentData> equipment;
  // Both are required: a yes without equipment would open a window with nothing to offer.
  if (!placement_->MergeOffers->CanShowMergeOffer(equipment) || !equipment) return;
  eventManager_->PushEvent(Battle::BattleShowWindowEvent(
      std::make_shared<Battle::Types::MergePackWindowData>(std::move(equipment)), true));
}

void ShowAdvertisingManager::ShowAnyOffer(const std::string& offerName) {
  // The timer starts now, though the window is only requested at the end of the frame.
  if (placement_ && placement_->Shop && placement_->Shop->IsOfferWithTimer(offerName))
    placement_->Shop->StartOfferTimer(offerName);
  // The name is captured by copy, because the caller's string is a local that is gone by the time
  // this runs.
  AtEndOfFrame([this, offerName] {
    eventManager_->PushEvent(Battle::BattleShowWindowEvent(
        std::make_shared<Battle::Types::StarterPackBattleWindowData>(offerName, false), true));
  });
}

bool ShowAdvertisingManager::HasSubscription() const {
  // Without a placement or its query the player counts as not subscribed.
  return placement_ && placement_->HasSubscription && placement_->HasSubscription();
}

int32_t ShowAdvertisingManager::HeroLevel() const {
  return CoreLogic::BattleLogic::HeroLevelOf(placement_ ? placement_->Battle.get() : nullptr);
}

void ShowAdvertisingManager::AtEndOfFrame(std::function<void()> raise) {
  // Without a scheduler the action runs at once, inside the handler that asked for it, and loses
  // its place after the frame's other work.
  if (!scheduler_) {
    raise();
    return;
  }
  Engine::Tasks::Forget(RaiseAtEndOfFrameAsync(std::move(raise)));
}

// Taken by value so that the coroutine owns the action across the wait; a reference could refer to
// a function already destroyed.
Engine::Tasks::Task<> ShowAdvertisingManager::RaiseAtEndOfFrameAsync(std::function<void()> raise) {
  co_await scheduler_->EndOfFrame(lifetime_.Token());
  raise();
}

}  // namespace TW::RH::ScenicLogic::Advertisement
