// The HUD's side of the rewarded-video offers: when it starts it lets the pacing begin; each offer the
// pacing announces is priced (a simple one from the player's own economy, alternating soft and hard
// when the settings say so, a special one as announced), shown on the icon and closed after its display
// time of real time. An offer that runs out unanswered is reported, and refused once the game is not
// paused; a tapped one reports nothing here.
//
// Fields: "advertisingRewardController" (a reference to the icon's component).
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "Common/Json/Fields.h"
#include "CoreLogic/AdaptiveRV/Data/SimpleAdvertisingRewardSettingsData.h"
#include "CoreLogic/Advertisement/TypeReward.h"
#include "Engine/Object.h"
#include "Engine/Tasks/Cancellation.h"
#include "Engine/Tasks/Task.h"
#include "ScenicLogic/Injection/InjectableSceneBehaviour.h"
#include "ScenicLogic/UI/HUD/Advertising/AdvertisingRewardController.h"

namespace TW::RH::CoreLogic::AdaptiveRV {
struct ShowRvEvent;
}
namespace TW::RH::CoreLogic::Advertisement {
class AdvertisementManager;
}
namespace TW::RH::CoreLogic::Currency {
class CurrencyManager;
}
namespace TW::RH::CoreLogic::TimeManagement {
class PauseManager;
}
namespace TW::RH::Engine::Tasks {
class TaskScheduler;
}

namespace TW::RH::ScenicLogic::UI::HUD::Advertising {

class AdvertisingRewardViewController final : public Injection::InjectableSceneBehaviour {
 public:
  static constexpr std::string_view kFullTypeName =
      "ScenicLogic.UI.HUD.Advertising.AdvertisingRewardViewController";

  // Keys: ScenicLogic/UI/UIFields.cpp
  static const Json::Fields<AdvertisingRewardViewController>& JsonFields();

  void InjectServices(CoreLogic::Container::IServiceProvider& provider) override;
  void Start() override;
  // Stops listening for offers for good: enabling the view again does not renew it.
  void OnDisable() override;
  void OnDestroy() override;

  void OnShowRvEvent(const CoreLogic::AdaptiveRV::ShowRvEvent& e);
  // A simple offer's price in `rewardType`; throws std::invalid_argument ("rewardType") for a kind other
  // than Soft and Hard.
  [[nodiscard]] int64_t SimplePrice(CoreLogic::Advertisement::TypeReward rewardType) const;

  [[nodiscard]] CoreLogic::Advertisement::TypeReward RewardType() const { return rewardType_; }
  [[nodiscard]] int64_t PriceForResource() const { return priceForResource_; }
  [[nodiscard]] AdvertisingRewardController* Icon() const { return advertisingRewardController_.Get(); }

 private:
  Engine::Tasks::Task<> AutoClose(int32_t seconds, Engine::Tasks::CancellationToken token);
  void StopAutoClose();

  Engine::Handle<AdvertisingRewardController> advertisingRewardController_;

  std::shared_ptr<CoreLogic::Advertisement::AdvertisementManager> advertisementManager_;
  std::shared_ptr<CoreLogic::Currency::CurrencyManager> currencyManager_;
  std::shared_ptr<CoreLogic::TimeManagement::PauseManager> pauseManager_;
  std::shared_ptr<CoreLogic::Events::EventManager> eventManager_;
  std::shared_ptr<Engine::Tasks::TaskScheduler> scheduler_;
  CoreLogic::Advertisement::TypeReward rewardType_ = CoreLogic::Advertisement::TypeReward::Soft;
  int64_t priceForResource_ = 0;
  // Flipped before each simple offer when alternating, so the first one is hard.
  bool isCrystalCurrentType_ = true;
  CoreLogic::AdaptiveRV::Data::SimpleAdvertisingRewardSettingsData simpleAdvertisingRewardSettingsData_;
  bool subscribed_ = false;
  std::unique_ptr<Engine::Tasks::CancellationSource> autoClose_;
};

}  // namespace TW::RH::ScenicLogic::UI::HUD::Advertising
