// The shop badge: hides when one of its windows is asked for, follows the shop's two flags (some shop
// badge is on; some is red) and applies them again after each of its own changes, so a window request
// made while the shop still has something to show hides and shows it again in the same step.
//   {"type": "ShopNotification", "windowNames": ["LootBoxShopWindow"], ...the Notification fields}
#pragma once

#include <memory>

#include "CoreLogic/Utils/ObservableVariable.h"
#include "Engine/Ui/Fresh.h"
#include "Engine/Ui/Stream.h"
#include "ScenicLogic/TamberWorks/NotificationByWindowName.h"

namespace TW::RH::CoreLogic::Shop {
class ShopViewManager;
}

namespace TamberWorks {

class ShopNotification final : public NotificationByWindowName {
 public:
  static constexpr const char* kTypeName = "ShopNotification";

  ShopNotification() = default;
  // A copy takes its own services when attached.
  ShopNotification(const ShopNotification&) = default;
  ~ShopNotification() override { UnsubscribeShop(); }
  [[nodiscard]] std::unique_ptr<TW::RH::Engine::Ui::Widget> Clone() const override {
    return std::make_unique<ShopNotification>(*this);
  }

  // Shown exactly while some shop badge is on.
  void ValidateNotification(bool anyEnabled);
  // Red while some shop badge is red, else green; silently.
  void ValidateColor(bool red);

 protected:
  void InjectServices(TW::RH::CoreLogic::Container::IServiceProvider& provider) override;
  void Subscribe() override;
  void Unsubscribe() override;

 private:
  void UnsubscribeShop();

  TW::RH::Engine::Ui::Fresh<std::shared_ptr<TW::RH::CoreLogic::Shop::ShopViewManager>> shopView_;
  TW::RH::Engine::Ui::Fresh<TW::RH::CoreLogic::Utils::ObservableVariable<bool>::ListenerId> anyListener_ = 0;
  TW::RH::Engine::Ui::Fresh<TW::RH::CoreLogic::Utils::ObservableVariable<bool>::ListenerId> redListener_ = 0;
  TW::RH::Engine::Ui::Fresh<TW::RH::Engine::Ui::Subscription> ownChanges_;
};

}  // namespace TamberWorks
