// The common settings of the removal of advertisements.
#pragma once

#include "Common/Json/Fields.h"

namespace TW::RH::CoreLogic::NoAds::Data {

struct NoAdsCommonData {
  bool IsActive = false;

  // Keys: CoreLogic/NoAds/NoAdsFields.cpp
  static const Json::Fields<NoAdsCommonData>& JsonFields();
};

}  // namespace TW::RH::CoreLogic::NoAds::Data
