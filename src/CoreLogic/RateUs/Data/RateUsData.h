// The game's identifiers in the two stores.
#pragma once

#include <string>

#include "Common/Json/Fields.h"

namespace TW::RH::CoreLogic::RateUs::Data {

struct RateUsData {
  std::string GooglePlayId;
  std::string AppStoreId;

  // Keys: CoreLogic/RateUs/RateUsFields.cpp
  static const Json::Fields<RateUsData>& JsonFields();
};

}  // namespace TW::RH::CoreLogic::RateUs::Data
