// A crafting material: its id and icon key.
#pragma once

#include <string>

#include "Common/Json/JsonFields.h"
#include "CoreLogic/Common/Data/Entity.h"

namespace TW::RH::CoreLogic::Items {

struct MaterialData : Common::Data::Entity {
  std::string Icon;

  static const auto& JsonFields() {
    using namespace TW::RH::Common::Json;
    static const auto fields =
        Extend<MaterialData>(Common::Data::Entity::JsonFields(), Field("icon", &MaterialData::Icon));
    return fields;
  }
};

}  // namespace TW::RH::CoreLogic::Items
