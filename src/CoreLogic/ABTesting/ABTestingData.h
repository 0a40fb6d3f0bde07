// An A/B switch of the definitions, looked up by id: scene objects and the battle camera follow it.
#pragma once

#include <string>

#include "Common/Json/Fields.h"
#include "CoreLogic/Common/Data/Entity.h"

namespace TW::RH::CoreLogic::ABTesting {

struct ABTestingData : Common::Data::Entity {
  // Keys: CoreLogic/ABTesting/ABTestingFields.cpp
  static const Json::Fields<ABTestingData>& JsonFields();

  bool IsEnabled = false;
};

}  // namespace TW::RH::CoreLogic::ABTesting
