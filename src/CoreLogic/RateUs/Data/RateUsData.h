// The game's identifiers in the two stores.
#pragma once

#include <string>

#include "Common/Json/JsonFields.h"

namespace TW::RH::CoreLogic::RateUs::Data {

struct RateUsData {
  std::string GooglePlayId;
  std::string AppStoreId;

  static const auto& JsonFields() {
    using namespace TW::RH::Common::Json;
    static const auto fields = MakeFields<RateUsData>(Field("google_play_id", &RateUsData::GooglePlayId),
                                                      Field("app_store_id", &RateUsData::AppStoreId));
    return fields;
  }
};

}  // namespace TW::RH::CoreLogic::RateUs::Data
