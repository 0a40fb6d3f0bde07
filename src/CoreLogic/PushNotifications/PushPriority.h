// A row of the local notifications' priorities: a kind is planned only when a row names it.
#pragma once

#include <cstdint>
#include <string>

#include "Common/Json/Fields.h"

namespace TW::RH::CoreLogic::PushNotifications {

struct PushPriority {
  // A notification kind, such as "push_mercenary".
  std::string Id;
  // In a clash the lower number wins.
  int32_t Priority = 0;
  // Seconds after a firing of this kind before it may be planned again.
  int64_t CoolDown = 0;

  // Keys: CoreLogic/PushNotifications/PushNotificationsFields.cpp
  static const Json::Fields<PushPriority>& JsonFields();
};

}  // namespace TW::RH::CoreLogic::PushNotifications
