// A row of the notification priorities.
#pragma once

#include <string>

#include "Common/Json/JsonFields.h"

namespace TW::RH::CoreLogic::Notifications {

struct PushPriority {
  static const auto& JsonFields() {
    using namespace TW::RH::Common::Json;
    static const auto fields = MakeFields<PushPriority>();
    return fields;
  }
};

}  // namespace TW::RH::CoreLogic::Notifications
