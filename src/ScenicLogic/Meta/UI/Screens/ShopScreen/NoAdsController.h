// The shop's no-ads section: its content shows while the catalogue offers the product, it is not bought
// yet and the player's level unlocks the content; it shows the store price and buys the product through
// the no-ads rules. The processing loader it shows goes on every end of the purchase; once the purchase
// has made no-ads active the section hides for good.
//
// The shop window calls OnEnabled when it shows the section and OnDisabled when it leaves it.
// Template: {"type": "NoAdsController", "id": "no_ads", "btnBuy": "buy", "price": "buy/price",
//  "containerLevelController": "content"} (paths below its element; the container carries an
//  ActiveByLevelController).
#pragma once

#include <memory>
#include <string>

#include "Common/Events/Receiver.h"
#include "Engine/Ui/Fresh.h"
#include "Engine/Ui/Stream.h"
#include "Engine/Ui/Widget.h"
#include "ScenicLogic/Injection/IInjectableComponent.h"

namespace TW::RH::CoreLogic::Events {
class EventManager;
}
namespace TW::RH::CoreLogic::NoAds {
class NoAdsManager;
struct NoAdsInAppActivatedEvent;
}  // namespace TW::RH::CoreLogic::NoAds
namespace TW::RH::CoreLogic::Shop {
class ShopManager;
}
namespace TW::RH::CoreLogic::Shop::Events {
struct InAppPurchaseFailedEvent;
}

namespace TW::RH::ScenicLogic::Meta::UI::Screens::ShopScreen {

class NoAdsController final : public Engine::Ui::WidgetOf<NoAdsController>,
                              public Injection::IInjectableComponent {
 public:
  static constexpr const char* kTypeName = "NoAdsController";

  NoAdsController() = default;
  // A copy keeps the authored fields; it is wired anew when enabled.
  NoAdsController(const NoAdsController&) = default;
  NoAdsController& operator=(const NoAdsController&) = delete;
  ~NoAdsController() override;

  // Keys: ScenicLogic/Meta/UI/Screens/ScreensFields.cpp
  static const Json::Fields<NoAdsController>& JsonFields();

  void OnEnabled();
  void OnDisabled();

  // The content is shown exactly when the product is offered, not bought and unlocked by the level.
  void ShowNoAdsView();
  // The store price of the product, when the catalogue has it.
  void SetupPrice(const std::string& productId);
  void ClickBuyButton();

 private:
  struct Listener final : CoreLogic::Events::Receiver {
    NoAdsController* owner = nullptr;
    void OnNoAdsActivated(const CoreLogic::NoAds::NoAdsInAppActivatedEvent& e);
    void OnPurchaseFailed(const CoreLogic::Shop::Events::InAppPurchaseFailedEvent& e);
  };
  void InjectServices(CoreLogic::Container::IServiceProvider& provider) override;
  void HideLoader();

  std::string id_ = "no_ads";
  std::string btnBuy_ = "buy";
  std::string price_ = "buy/price";
  std::string containerLevelController_ = "content";

  Engine::Ui::Fresh<std::shared_ptr<CoreLogic::NoAds::NoAdsManager>> noAdsManager_;
  Engine::Ui::Fresh<std::shared_ptr<CoreLogic::Shop::ShopManager>> shopManager_;
  Engine::Ui::Fresh<std::shared_ptr<CoreLogic::Events::EventManager>> eventManager_;
  Engine::Ui::Fresh<std::unique_ptr<Listener>> listener_;
  Engine::Ui::Fresh<Engine::Ui::Subscription> click_;
  Engine::Ui::Fresh<bool> injected_ = false;
  Engine::Ui::Fresh<bool> loaderShown_ = false;
};

}  // namespace TW::RH::ScenicLogic::Meta::UI::Screens::ShopScreen
