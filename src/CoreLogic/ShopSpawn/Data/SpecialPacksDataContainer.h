// The special packs block of the definitions. Its tables belong to its own feature; this record carries its
// name.
#pragma once

#include <string_view>

#include "Common/Json/JsonFields.h"
#include "CoreLogic/Defaults/Data/IDefinition.h"
#include "CoreLogic/TypeNames.h"

namespace TW::RH::CoreLogic::ShopSpawn::Data {

struct SpecialPacksDataContainer : Defaults::Data::IDefinition {
  static constexpr std::string_view kFullTypeName = TypeNames::SpecialPacksDataContainer;

  static const auto& JsonFields() {
    static const auto fields = TW::RH::Common::Json::MakeFields<SpecialPacksDataContainer>();
    return fields;
  }
};

}  // namespace TW::RH::CoreLogic::ShopSpawn::Data
