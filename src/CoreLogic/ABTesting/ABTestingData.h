// An A/B switch of the definitions, looked up by id: scene objects and the battle camera follow it.
#pragma once

#include <string>

#include "Common/Json/JsonFields.h"
#include "CoreLogic/Common/Data/Entity.h"

namespace TW::RH::CoreLogic::ABTesting {

struct ABTestingData : Common::Data::Entity {
  static const auto& JsonFields() {
    using namespace TW::RH::Common::Json;
    static const auto fields =
        Extend<ABTestingData>(Common::Data::Entity::JsonFields(), Field("IsEnabled", &ABTestingData::IsEnabled));
    return fields;
  }

  bool IsEnabled = false;
};

}  // namespace TW::RH::CoreLogic::ABTesting
