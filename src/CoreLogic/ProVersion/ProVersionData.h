// A row of the retired pro-version bonus list: a reward key and its amount.
#pragma once

#include <cstdint>
#include <string>

#include "Common/Json/Fields.h"
#include "CoreLogic/Common/Data/Entity.h"

namespace TW::RH::CoreLogic::ProVersion {

struct ProVersionData : CoreLogic::Common::Data::Entity {
  int32_t Amount = 0;

  // Keys: CoreLogic/ProVersion/ProVersionFields.cpp
  static const Json::Fields<ProVersionData>& JsonFields();
};

}  // namespace TW::RH::CoreLogic::ProVersion
