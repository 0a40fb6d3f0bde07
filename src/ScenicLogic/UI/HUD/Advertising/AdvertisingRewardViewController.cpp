/*
 * Turns each announced offer into a reward kind, a price and a multiplier, hands them to the icon,
 * and runs one coroutine that closes the offer when its time is up. Start subscribes and hides the
 * icon before it sets the pacing going. OnShowRvEvent first cancels the routine of the previous
 * offer, then overwrites the stored kind and price, which that routine would read. AutoClose reads
 * the icon's shown flag to learn whether the player tapped. OnDestroy cancels the routine as well,
 * because it works on this object's members.
 */
#include "ScenicLogic/UI/HUD/Advertising/AdvertisingRewardViewController.h"

#include <limits>
#include <stdexcept>

#include "Common/Events/EventManager.h"
#include "Common/MathUtils.h"
#include "CoreLogic/AdaptiveRV/AdaptiveRVEvents.h"
#include "CoreLogic/Advertisement/AdvertisementManager.h"
#include "CoreLogic/Advertisement/Events/AdvertisementEvents.h"
#include "CoreLogic/Container/IServiceProvider.h"
#include "CoreLogic/Currency/CurrencyManager.h"
#include "CoreLogic/TimeManagement/PauseManager.h"
#include "Engine/Tasks/TaskScheduler.h"
#include "ScenicLogic/Injection/ScenicInjector.h"

namespace TW::RH::ScenicLogic::UI::HUD::Advertising {

using CoreLogic::AdaptiveRV::AdaptiveRVState;
using CoreLogic::AdaptiveRV::ShowRvEvent;
using CoreLogic::Advertisement::TypeReward;

namespace {

// The base plus the truncated float product, held at the type's bounds rather than wrapping.
int64_t BasePlus(int64_t base, float factor, int64_t amount) {
  // For example, base 100, factor 0.5 and amount 301 give 150.5, cut to 150, so the result is 250.
  // The amount passes through a float, so above 16,777,216 not every whole number is kept exactly.
  const int64_t product = TW::RH::Common::ClampToInt64(factor * static_cast<float>(amount));
  int64_t sum = 0;
  if (!__builtin_add_overflow(base, product, &sum)) return sum;
  // A sum can overflow only when both terms have the same sign, so the product's sign alone tells
  // which bound was passed.
  return product < 0 ? std::numeric_limits<int64_t>::min() : std::numeric_limits<int64_t>::max();
}

}  // namespace

void AdvertisingRewardViewController::InjectServices(CoreLogic::Container::IServiceProvider& provider) {
  scheduler_ = provider.GetService<Engine::Tasks::TaskScheduler>();
  advertisementManager_ = provider.GetService<CoreLogic::Advertisement::AdvertisementManager>();
  currencyManager_ = provider.GetService<CoreLogic::Currency::CurrencyManager>();
  pauseManager_ = provider.GetService<CoreLogic::TimeManagement::PauseManager>();
  eventManager_ = provider.GetService<CoreLogic::Events::EventManager>();
  // The settings are copied by value; when the provider has none, the values already in the member
  // stay in force.
  if (const auto settings =
          provider.GetService<const CoreLogic::AdaptiveRV::Data::SimpleAdvertisingRewardSettingsData>())
    simpleAdvertisingRewardSettingsData_ = *settings;
}

void AdvertisingRewardViewController::Start() {
  // Made with its scene, maybe before the rules: their managers are taken again at its start.
  Injection::ScenicInjector::Inject(*this);
  if (eventManager_) {
    eventManager_->SubscribeTo<&AdvertisingRewardViewController::OnShowRvEvent>(this);
    subscribed_ = true;
  }
  // Hidden before the pacing is told to begin, and after the subscription, so an offer that
  // follows from the push below finds a listener and is not hidden again by this line.
  if (AdvertisingRewardController* icon = Icon()) icon->Hide();
  if (eventManager_) eventManager_->PushEvent(CoreLogic::AdaptiveRV::StartAdaptiveRvTickLogic{});
}

void AdvertisingRewardViewController::OnDisable() {
  // The flag records that Start really subscribed, so a disable before Start, or a second one,
  // does not unsubscribe.
  if (subscribed_ && eventManager_)
    eventManager_->UnSubscribeFrom<&AdvertisingRewardViewController::OnShowRvEvent>(this);
  subscribed_ = false;
}

void AdvertisingRewardViewController::OnDestroy() {
  StopAutoClose();
}

int64_t AdvertisingRewardViewController::SimplePrice(TypeReward rewardType) const {
  const auto& settings = simpleAdvertisingRewardSettingsData_;
  switch (rewardType) {
    case TypeReward::Soft:
      // With no currency manager the amount counts as 0 and the price is the base alone. The hard
      // branch does the same when the table has no entry for hard currency: base 10, share 0.25
      // and 400 spent give 110, nothing spent gives 10.
      return BasePlus(settings.BaseSoftAmount, settings.MultiplierFromMaxAverageSoftCurrency,
                      currencyManager_ ? currencyManager_->MaxAverageSoftCurrencyAmountFromMobs() : 0);
    case TypeReward::Hard: {
      int64_t spent = 0;
      if (currencyManager_) {
        const auto& table = currencyManager_->SpentCurrencyAmount();
        const auto it = table.find(CoreLogic::Currency::CurrencyType::Hard);
        if (it != table.end()) spent = it->second;
      }
      return BasePlus(settings.BaseHardAmount, settings.PercentFromTheSpentCurrencyForHard, spent);
    }
    default:
      throw std::invalid_argument("rewardType");
  }
}

void AdvertisingRewardViewController::OnShowRvEvent(const ShowRvEvent& e) {
  // A special offer always carries its reward; one without has nothing to show.
  if (e.RvType == AdaptiveRVState::RvStageState::RvType::SpecialRv && e.RvData == nullptr) return;
  StopAutoClose();
  if (e.RvType == AdaptiveRVState::RvStageState::RvType::SpecialRv) {
    rewardType_ = e.RvData->RewardType;
    priceForResource_ = e.RvData->Amount;
  } else if (e.RvType == AdaptiveRVState::RvStageState::RvType::Simple) {
    // Without alternation the flag keeps its initial true, so simple offers stay soft.
    if (simpleAdvertisingRewardSettingsData_.AutoChangeCurrencyType)
      isCrystalCurrentType_ = !isCrystalCurrentType_;
    rewardType_ = isCrystalCurrentType_ ? TypeReward::Soft : TypeReward::Hard;
    priceForResource_ = SimplePrice(rewardType_);
  }
  const bool subscribed = advertisementManager_ && advertisementManager_->SubscriptionEnabled();
  // The multiplier is passed beside the price and not folded into priceForResource_: the icon
  // shows it as a badge and applies it when the window opens, so the price in the "not opened"
  // report is the plain one. Hard and other rewards get 1, which hides the badge.
  const int32_t multiplier = rewardType_ == TypeReward::Soft && subscribed
                                 ? simpleAdvertisingRewardSettingsData_.MultiplierFromSubscription
                                 : 1;
  AdvertisingRewardController* icon = Icon();
  if (icon == nullptr) return;
  icon->SetData(e.DisplayingAdvertiseRewardSec, rewardType_, priceForResource_, multiplier);
  icon->Show();
  if (!scheduler_) return;
  // One source per offer. StopAutoClose has already emptied the slot, so cancelling through it
  // reaches just this offer's routine.
  autoClose_ = std::make_unique<Engine::Tasks::CancellationSource>();
  Engine::Tasks::Forget(AutoClose(e.DisplayingAdvertiseRewardSec, autoClose_->Token()));
}

void AdvertisingRewardViewController::StopAutoClose() {
  // Taken out first: cancelling resumes the routine inside Cancel.
  if (auto routine = std::move(autoClose_)) routine->Cancel();
}

Engine::Tasks::Task<> AdvertisingRewardViewController::AutoClose(int32_t seconds,
                                                                 Engine::Tasks::CancellationToken token) {
  co_await scheduler_->Delay(seconds, Engine::Tasks::TimeKind::Real, token);
  AdvertisingRewardController* icon = Icon();
  if (icon == nullptr) co_return;
  if (!icon->IsShowed()) {
    // Tapped: the window has the offer now.
    icon->Hide();
    co_return;
  }
  // Copied before the second wait, so the report and the later refusal name the same kind whatever
  // the member holds by then.
  const TypeReward rewardType = rewardType_;
  if (eventManager_)
    eventManager_->PushEvent(CoreLogic::Advertisement::Events::RewardedGameHudEvent{
        CoreLogic::Advertisement::Events::PlayerActionOnReward::NotOpened, rewardType, priceForResource_});
  icon->Hide();
  // The view keeps the pause service alive, and its end cancels the wait. (A capture with a destructor
  // inside the awaited expression is destroyed twice by this compiler.)
  const CoreLogic::TimeManagement::PauseManager* pause = pauseManager_.get();
  // The icon is already hidden here; only the refusal waits. With no pause manager the condition
  // holds at once. The token covers this wait too, so a new offer during a pause cancels the old
  // refusal.
  co_await scheduler_->WaitUntil([pause] { return pause == nullptr || !pause->IsPaused(); }, token);
  if (eventManager_) eventManager_->PushEvent(CoreLogic::AdaptiveRV::RefuseRvEvent{rewardType});
}

}  // namespace TW::RH::ScenicLogic::UI::HUD::Advertising
