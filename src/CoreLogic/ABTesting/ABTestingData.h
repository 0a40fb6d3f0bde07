// An A/B test row, looked up by id.
#pragma once

#include <string>

#include "Common/Json/JsonFields.h"
#include "CoreLogic/Common/Data/Entity.h"

namespace TW::RH::CoreLogic::ABTesting {

struct ABTestingData : Common::Data::Entity {
  static const auto& JsonFields() {
    using namespace TW::RH::Common::Json;
    static const auto fields = Extend<ABTestingData>(Common::Data::Entity::JsonFields());
    return fields;
  }
};

}  // namespace TW::RH::CoreLogic::ABTesting
