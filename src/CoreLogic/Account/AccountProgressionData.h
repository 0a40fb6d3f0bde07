// A row of the account progression table.
#pragma once

#include <string>

#include "Common/Json/JsonFields.h"

namespace TW::RH::CoreLogic::Account {

struct AccountProgressionData {
  static const auto& JsonFields() {
    using namespace TW::RH::Common::Json;
    static const auto fields = MakeFields<AccountProgressionData>();
    return fields;
  }
};

}  // namespace TW::RH::CoreLogic::Account
