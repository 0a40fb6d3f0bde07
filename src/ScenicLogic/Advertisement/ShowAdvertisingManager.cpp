#include "ScenicLogic/Advertisement/ShowAdvertisingManager.h"

#include <utility>

#include "Common/Events/EventManager.h"
#include "CoreLogic/BattleLogic/Events/BattleLogicEvents.h"
#include "CoreLogic/BattleLogic/Mercenary/MercenaryManager.h"
#include "CoreLogic/RateUs/RateUsManager.h"
#include "Engine/Tasks/TaskScheduler.h"
#include "ScenicLogic/Battle/Types/WindowData.h"
#include "ScenicLogic/Battle/WindowEvents.h"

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
  if (eventManager_ && rateUs_ && scheduler_)
    eventManager_->SubscribeTo<&ShowAdvertisingManager::OnMonsterKilled>(this);
}

ShowAdvertisingManager::~ShowAdvertisingManager() {
  lifetime_.Cancel();
}

bool ShowAdvertisingManager::TryShowMercenaryAltarBanner() {
  if (!mercenaries_ || !eventManager_ || !mercenaries_->CanShowAltarBanner()) return false;
  mercenaries_->SetAltarBannerTimestamp();
  eventManager_->PushEvent(
      Battle::BattleShowWindowEvent(std::make_shared<Battle::Types::MercenaryAltarBannerWindowData>(), true));
  return true;
}

void ShowAdvertisingManager::OnMonsterKilled(
    const CoreLogic::BattleLogic::Events::MonsterKilledEvent& killed) {
  if (!killed.IsBoss || !rateUs_ || !scheduler_ || !rateUs_->TryToShow()) return;
  Engine::Tasks::Forget(ShowRateUsAsync());
}

Engine::Tasks::Task<> ShowAdvertisingManager::ShowRateUsAsync() {
  co_await scheduler_->Delay(kRateUsDelaySeconds, Engine::Tasks::TimeKind::Game, lifetime_.Token());
  if (windowsBusy_) co_await scheduler_->WaitUntil([this] { return !windowsBusy_(); }, lifetime_.Token());
  eventManager_->PushEvent(
      Battle::BattleShowWindowEvent(std::make_shared<Battle::Types::RateUsBattleWindowData>(), true));
}

}  // namespace TW::RH::ScenicLogic::Advertisement
