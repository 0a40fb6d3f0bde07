// A restorable pack row.
#pragma once

#include <string>

#include "Common/Json/JsonFields.h"

namespace TW::RH::CoreLogic::RestorableRewards {

struct RestorablePackData {
  static const auto& JsonFields() {
    using namespace TW::RH::Common::Json;
    static const auto fields = MakeFields<RestorablePackData>();
    return fields;
  }
};

}  // namespace TW::RH::CoreLogic::RestorableRewards
