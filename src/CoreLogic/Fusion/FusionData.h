// A row of the item fusion table: three items of `From` merge into one of `To`.
#pragma once

#include <string>

#include "Common/Json/Fields.h"

namespace TW::RH::CoreLogic::Fusion {

struct FusionData {
  // The definition id of the items merged.
  std::string From;
  // The definition id of the item obtained.
  std::string To;

  // Keys: CoreLogic/Fusion/FusionFields.cpp
  static const Json::Fields<FusionData>& JsonFields();
};

}  // namespace TW::RH::CoreLogic::Fusion
