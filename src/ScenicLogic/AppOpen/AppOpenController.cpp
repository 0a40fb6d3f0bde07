/*
 * Links the shop's purchase signals to the pause notice through one flag, isNoAdsPurchasing_. The
 * start of a no-ads purchase raises it, the end of a purchase lowers it, and a return to the
 * foreground asks for an advert only while it is down.
 */
#include "ScenicLogic/AppOpen/AppOpenController.h"

#include <utility>

#include "CoreLogic/Advertisement/AdvertisementManager.h"
#include "CoreLogic/AppOpen/AppOpenManager.h"
#include "CoreLogic/ILog.h"
#include "CoreLogic/Shop/ShopManager.h"
#include "Engine/Tasks/TaskScheduler.h"

namespace TW::RH::ScenicLogic::AppOpen {

AppOpenController::~AppOpenController() {
  // A ClearAfterDelayAsync still waiting would touch this object on resuming, so its wait is
  // cancelled first.
  lifetime_.Cancel();
}

void AppOpenController::Initialize(std::shared_ptr<CoreLogic::Advertisement::AdvertisementManager> ads,
                                   std::shared_ptr<CoreLogic::AppOpen::AppOpenManager> appOpen,
                                   std::shared_ptr<CoreLogic::Shop::ShopManager> shop,
                                   std::shared_ptr<Engine::Tasks::TaskScheduler> scheduler,
                                   std::shared_ptr<CoreLogic::ILog> log) {
  ads_ = std::move(ads);
  appOpen_ = std::move(appOpen);
  shop_ = std::move(shop);
  scheduler_ = std::move(scheduler);
  log_ = std::move(log);
  // Without a shop the flag never rises, so no return is held back.
  if (!shop_) return;
  started_ = shop_->OnPurchaseStarted.Connect([this] { Log("App open : purchase started"); });
  noAdsStarted_ = shop_->OnNoAdsPurchaseStarted.Connect([this] { isNoAdsPurchasing_ = true; });
  // Success and failure end a purchase alike, and the text each signal carries is ignored.
  succeeded_ = shop_->PurchaseSucceeded.Connect([this](const std::string&) { OnPurchaseEnded(); });
  failed_ = shop_->OnPurchaseFailed.Connect([this](const std::string&) { OnPurchaseEnded(); });
}

void AppOpenController::OnApplicationPause(bool paused) {
  if (paused) {
    Log("Set app open pause time");
    if (appOpen_) appOpen_->SetAppPauseTime();
    return;
  }
  if (isNoAdsPurchasing_) return;
  Log("Try show app open ad");
  if (ads_) ads_->TryToShowAppReOpenAd();
}

void AppOpenController::OnPurchaseEnded() {
  // With no scheduler there is nothing to wait on, so the flag drops at once.
  if (!scheduler_) {
    isNoAdsPurchasing_ = false;
    return;
  }
  Engine::Tasks::Forget(ClearAfterDelayAsync());
}

Engine::Tasks::Task<> AppOpenController::ClearAfterDelayAsync() {
  // The flag stays up during the wait: a return 0.4 s after the store's answer still asks for no
  // advert.
  co_await scheduler_->Delay(kPurchaseDelaySeconds, Engine::Tasks::TimeKind::Real, lifetime_.Token());
  Log("App open : purchase completed");
  isNoAdsPurchasing_ = false;
}

void AppOpenController::Log(const char* text) const {
  if (log_) log_->Log(text);
}

}  // namespace TW::RH::ScenicLogic::AppOpen
