// Records of the local notifications. Each names the notification and its scheduled time in universal
// time, as text.
#pragma once

#include <string>

#include "Common/Events/IEvent.h"

namespace TW::RH::ScenicLogic::PushNotifications {

// The app was opened from a notification.
struct PushNotificationOpenEvent {
  using event_tag = TW::RH::CoreLogic::Events::IEvent;
  std::string Id;
  std::string PushTime;

  bool operator==(const PushNotificationOpenEvent&) const = default;
};

// A scheduled notification's time has passed.
struct PushNotificationShownEvent {
  using event_tag = TW::RH::CoreLogic::Events::IEvent;
  std::string Id;
  std::string PushTime;

  bool operator==(const PushNotificationShownEvent&) const = default;
};

// The notification whose time passed most recently.
struct PushNotificationWorksEvent {
  using event_tag = TW::RH::CoreLogic::Events::IEvent;
  std::string Id;
  std::string PushTime;

  bool operator==(const PushNotificationWorksEvent&) const = default;
};

// Notifications are switched off; the latest scheduled one.
struct PushNotificationDisableEvent {
  using event_tag = TW::RH::CoreLogic::Events::IEvent;
  std::string Id;
  std::string PushTime;

  bool operator==(const PushNotificationDisableEvent&) const = default;
};

// A notification was scheduled.
struct PushNotificationSendEvent {
  using event_tag = TW::RH::CoreLogic::Events::IEvent;
  std::string Id;
  std::string PushTime;

  bool operator==(const PushNotificationSendEvent&) const = default;
};

}  // namespace TW::RH::ScenicLogic::PushNotifications
