// A row of the retired pro-version bonus list: a reward key and its amount.
#pragma once

#include <cstdint>
#include <string>

#include "Common/Json/JsonFields.h"
#include "CoreLogic/Common/Data/Entity.h"

namespace TW::RH::CoreLogic::ProVersion {

struct ProVersionData : CoreLogic::Common::Data::Entity {
  int32_t Amount = 0;

  static const auto& JsonFields() {
    using namespace TW::RH::Common::Json;
    static const auto fields = Extend<ProVersionData>(CoreLogic::Common::Data::Entity::JsonFields(),
                                                      Field("amount", &ProVersionData::Amount));
    return fields;
  }
};

}  // namespace TW::RH::CoreLogic::ProVersion
