// The common settings of advertising.
#pragma once

#include <string>

#include "Common/Json/JsonFields.h"

namespace TW::RH::CoreLogic::Advertisement {

struct AdvertisingCommonData {
  static const auto& JsonFields() {
    using namespace TW::RH::Common::Json;
    static const auto fields = MakeFields<AdvertisingCommonData>();
    return fields;
  }
};

}  // namespace TW::RH::CoreLogic::Advertisement
