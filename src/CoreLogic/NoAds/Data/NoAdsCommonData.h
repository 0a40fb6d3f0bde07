// The common settings of the removal of advertisements.
#pragma once

#include "Common/Json/JsonFields.h"

namespace TW::RH::CoreLogic::NoAds::Data {

struct NoAdsCommonData {
  bool IsActive = false;

  static const auto& JsonFields() {
    using namespace TW::RH::Common::Json;
    static const auto fields = MakeFields<NoAdsCommonData>(Field("isActive", &NoAdsCommonData::IsActive));
    return fields;
  }
};

}  // namespace TW::RH::CoreLogic::NoAds::Data
