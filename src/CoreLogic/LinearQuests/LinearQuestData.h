// A linear quest row.
#pragma once

#include <string>

#include "Common/Json/JsonFields.h"

namespace TW::RH::CoreLogic::LinearQuests {

// Holds no members, so its field list names no keys; the list is built on the first call.
struct LinearQuestData {
  static const auto& JsonFields() {
    using namespace TW::RH::Common::Json;
    static const auto fields = MakeFields<LinearQuestData>();
    return fields;
  }
};

}  // namespace TW::RH::CoreLogic::LinearQuests
