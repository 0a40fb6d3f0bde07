// The countdown on a chest pack slot whose chest opens after a wait: the time left in days and hours
// (for waits of two days or more) or in hours and minutes, a progress fill and a progress arrow. It
// refreshes at once and then every second of real time, also while hidden, and tells its slot once when
// the wait is over. Hidden while no wait runs.
//
// Template fields: "text" (Text path), "imageProgress" (a filled Image path, may be empty),
// "arrowProgress" (path of the arrow element, may be empty).
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "Engine/Ui/Fresh.h"
#include "Engine/Ui/Stream.h"
#include "Engine/Ui/Widget.h"
#include "ScenicLogic/Injection/IInjectableComponent.h"
#include "ScenicLogic/Meta/UI/Screens/InventoryScreen/InventoryItemInfo.h"

namespace TW::RH::CoreLogic::Shop {
class IShopManager;
}
namespace TW::RH::CoreLogic::Shop::Data {
struct ChestPackData;
}
namespace TW::RH::Engine::Timers {
class TimerService;
}
namespace TW::RH::ScenicLogic::Localization {
class LocalizationManager;
}

namespace TW::RH::ScenicLogic::Meta::ShopScreen {

class TimerToOpen final : public Engine::Ui::WidgetOf<TimerToOpen>, public Injection::IInjectableComponent {
 public:
  static constexpr const char* kTypeName = "TimerToOpen";
  // Keys: ScenicLogic/Meta/ShopScreen/ShopScreenFields.cpp
  static const Json::Fields<TimerToOpen>& JsonFields();

  // Takes the services from the application root and starts the refreshes.
  void InjectServices(CoreLogic::Container::IServiceProvider& provider) override;
  void Inject(std::shared_ptr<Localization::LocalizationManager> localization,
              std::shared_ptr<CoreLogic::Shop::IShopManager> shopManager,
              std::shared_ptr<Engine::Timers::TimerService> timers);
  void Initialize(std::shared_ptr<const CoreLogic::Shop::Data::ChestPackData> data) {
    data_ = std::move(data);
  }
  void Show();
  void Hide();
  void UpdateView();

  [[nodiscard]] Engine::Ui::Stream<>& TimerFinished() { return timerFinished_; }

 private:
  std::string text_ = "text";
  std::string imageProgress_;
  std::string arrowProgress_;
  std::shared_ptr<Localization::LocalizationManager> localization_;
  std::shared_ptr<CoreLogic::Shop::IShopManager> shopManager_;
  std::shared_ptr<const CoreLogic::Shop::Data::ChestPackData> data_;
  Engine::Ui::Fresh<Engine::Ui::Subscription> disposable_;
  Engine::Ui::Stream<> timerFinished_;
  int64_t cachedWaitTime_ = 0;
};

}  // namespace TW::RH::ScenicLogic::Meta::ShopScreen
