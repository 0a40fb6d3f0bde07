// A row of the interface buttons unlocked by level.
#pragma once

#include <string>

#include "Common/Json/JsonFields.h"

namespace TW::RH::CoreLogic::UI {

struct UnlockUIButtonsData {
  static const auto& JsonFields() {
    using namespace TW::RH::Common::Json;
    static const auto fields = MakeFields<UnlockUIButtonsData>();
    return fields;
  }
};

}  // namespace TW::RH::CoreLogic::UI
