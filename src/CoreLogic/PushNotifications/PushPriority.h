// A row of the local notifications' priorities: a kind is planned only when a row names it.
#pragma once

#include <cstdint>
#include <string>

#include "Common/Json/JsonFields.h"

namespace TW::RH::CoreLogic::PushNotifications {

struct PushPriority {
  // A notification kind, such as "push_mercenary".
  std::string Id;
  // In a clash the lower number wins.
  int32_t Priority = 0;
  // Seconds after a firing of this kind before it may be planned again.
  int64_t CoolDown = 0;

  static const auto& JsonFields() {
    using namespace TW::RH::Common::Json;
    using P = PushPriority;
    static const auto fields =
        MakeFields<P>(Field("Id", &P::Id), Field("Priority", &P::Priority), Field("CoolDown", &P::CoolDown));
    return fields;
  }
};

}  // namespace TW::RH::CoreLogic::PushNotifications
