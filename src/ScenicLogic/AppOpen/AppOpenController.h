// `AppOpenController`: notices the application going to the background and coming back, and on return
// asks for the app-open advert. A return while a no-ads purchase is in progress asks for nothing (the
// store's own screen took the game to the background); the purchase counts as over 1 s of real time
// after the store answered.
#pragma once

#include <memory>

#include "Common/Signal.h"
#include "Engine/Tasks/Cancellation.h"
#include "Engine/Tasks/Task.h"

namespace TW::RH::CoreLogic {
class ILog;
}
namespace TW::RH::CoreLogic::Advertisement {
class AdvertisementManager;
}
namespace TW::RH::CoreLogic::AppOpen {
class AppOpenManager;
}
namespace TW::RH::CoreLogic::Shop {
class ShopManager;
}
namespace TW::RH::Engine::Tasks {
class TaskScheduler;
}

namespace TW::RH::ScenicLogic::AppOpen {

class AppOpenController final {
 public:
  static constexpr double kPurchaseDelaySeconds = 1.0;

  AppOpenController() = default;
  ~AppOpenController();
  AppOpenController(const AppOpenController&) = delete;
  AppOpenController& operator=(const AppOpenController&) = delete;

  // Takes the managers and follows the shop's purchases; `log` may be null. Called once.
  void Initialize(std::shared_ptr<CoreLogic::Advertisement::AdvertisementManager> ads,
                  std::shared_ptr<CoreLogic::AppOpen::AppOpenManager> appOpen,
                  std::shared_ptr<CoreLogic::Shop::ShopManager> shop,
                  std::shared_ptr<Engine::Tasks::TaskScheduler> scheduler,
                  std::shared_ptr<CoreLogic::ILog> log);

  // The application's pause notice: true when it went to the background, false when it came back.
  void OnApplicationPause(bool paused);

  [[nodiscard]] bool IsNoAdsPurchasing() const { return isNoAdsPurchasing_; }

 private:
  void OnPurchaseEnded();
  Engine::Tasks::Task<> ClearAfterDelayAsync();
  void Log(const char* text) const;

  std::shared_ptr<CoreLogic::Advertisement::AdvertisementManager> ads_;
  std::shared_ptr<CoreLogic::AppOpen::AppOpenManager> appOpen_;
  std::shared_ptr<CoreLogic::Shop::ShopManager> shop_;
  std::shared_ptr<Engine::Tasks::TaskScheduler> scheduler_;
  std::shared_ptr<CoreLogic::ILog> log_;
  bool isNoAdsPurchasing_ = false;
  Connection started_;
  Connection noAdsStarted_;
  Connection succeeded_;
  Connection failed_;
  Engine::Tasks::CancellationSource lifetime_;
};

}  // namespace TW::RH::ScenicLogic::AppOpen
