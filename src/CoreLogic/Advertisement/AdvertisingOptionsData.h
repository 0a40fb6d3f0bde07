// The options of advertising.
#pragma once

#include <string>

#include "Common/Json/JsonFields.h"

namespace TW::RH::CoreLogic::Advertisement {

struct AdvertisingOptionsData {
  static const auto& JsonFields() {
    using namespace TW::RH::Common::Json;
    static const auto fields = MakeFields<AdvertisingOptionsData>();
    return fields;
  }
};

}  // namespace TW::RH::CoreLogic::Advertisement
