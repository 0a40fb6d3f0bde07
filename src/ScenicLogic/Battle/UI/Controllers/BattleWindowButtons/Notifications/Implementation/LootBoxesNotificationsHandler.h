// Sums up the badges of the shop's sections into the shop-wide flags: red when some shown badge is red,
// on when some shown badge is also visible in the interface. It refreshes at its start and whenever one
// of its badges changes.
// Template: {"type": "LootBoxesNotificationsHandler", "notifications": ["Chests/Badge", ...]} (paths
// below the element).
#pragma once

#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "Engine/Ui/Fresh.h"
#include "Engine/Ui/Stream.h"
#include "Engine/Ui/Widget.h"
#include "ScenicLogic/Injection/IInjectableComponent.h"

namespace TamberWorks {
class Notification;
}
namespace TW::RH::CoreLogic::Shop {
class ShopViewManager;
}

namespace TW::RH::ScenicLogic::Battle::UI::Controllers::BattleWindowButtons::Notifications::Implementation {

class LootBoxesNotificationsHandler final : public Engine::Ui::Widget,
                                            public Injection::IInjectableComponent {
 public:
  static constexpr const char* kTypeName = "LootBoxesNotificationsHandler";

  LootBoxesNotificationsHandler() = default;
  LootBoxesNotificationsHandler(const LootBoxesNotificationsHandler&) = default;
  LootBoxesNotificationsHandler& operator=(const LootBoxesNotificationsHandler&) = delete;
  [[nodiscard]] std::unique_ptr<Engine::Ui::Widget> Clone() const override {
    return std::make_unique<LootBoxesNotificationsHandler>(*this);
  }
  // Keys: ScenicLogic/Battle/UI/UIFields.cpp
  static const Json::Fields<LootBoxesNotificationsHandler>& JsonFields();
  // The first tick is the start: the badges are listened to and the flags set.
  void InjectServices(CoreLogic::Container::IServiceProvider& provider) override;
  void Tick(float seconds) override;

  void RefreshNotifications();
  void OnNotificationChanged() { RefreshNotifications(); }

 private:
  void Start();

  std::vector<std::string> paths_;
  TW::RH::Engine::Ui::Fresh<bool> started_ = false;
  TW::RH::Engine::Ui::Fresh<std::vector<::TamberWorks::Notification*>> notifications_;
  TW::RH::Engine::Ui::Fresh<std::shared_ptr<CoreLogic::Shop::ShopViewManager>> shopViewManager_;
  TW::RH::Engine::Ui::Fresh<std::vector<Engine::Ui::Subscription>> changes_;
};

}  // namespace
   // TW::RH::ScenicLogic::Battle::UI::Controllers::BattleWindowButtons::Notifications::Implementation
