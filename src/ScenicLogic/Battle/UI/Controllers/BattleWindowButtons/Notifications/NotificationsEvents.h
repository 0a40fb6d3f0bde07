// Records of the notification badges of the battle window buttons.
#pragma once

#include "Common/Events/IEvent.h"
#include "ScenicLogic/TamberWorks/NotificationIconColor.h"

namespace TW::RH::ScenicLogic::Battle::UI::Controllers::BattleWindowButtons::Notifications {

// Whether the shop button's badge is shown, and its colour.
struct ShopButtonNotificationEvent {
  using event_tag = TW::RH::CoreLogic::Events::IEvent;
  bool HasNotification = false;
  TamberWorks::NotificationIconColor Color{};

  bool operator==(const ShopButtonNotificationEvent&) const = default;
};

}  // namespace TW::RH::ScenicLogic::Battle::UI::Controllers::BattleWindowButtons::Notifications
