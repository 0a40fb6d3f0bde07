// A random item row, looked up by id.
#pragma once

#include <string>

#include "Common/Json/JsonFields.h"
#include "CoreLogic/Common/Data/Entity.h"

namespace TW::RH::CoreLogic::Items {

struct RandomItemsData : Common::Data::Entity {
  static const auto& JsonFields() {
    using namespace TW::RH::Common::Json;
    static const auto fields = Extend<RandomItemsData>(Common::Data::Entity::JsonFields());
    return fields;
  }
};

}  // namespace TW::RH::CoreLogic::Items
