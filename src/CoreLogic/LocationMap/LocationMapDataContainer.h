// The location map block of the definitions. Its tables belong to its own feature; the chapter rules
// read the teleport levels of the chapters from it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

#include "Common/Json/JsonFields.h"
#include "CoreLogic/Defaults/Data/IDefinition.h"
#include "CoreLogic/TypeNames.h"

namespace TW::RH::CoreLogic::LocationMap {

// From which hero level a teleport to the chapter is allowed.
struct ChaptersTeleportData {
  int32_t OpenFromLevel = 0;

  static const auto& JsonFields() {
    using namespace TW::RH::Common::Json;
    static const auto fields =
        MakeFields<ChaptersTeleportData>(Field("OpenFromLevel", &ChaptersTeleportData::OpenFromLevel));
    return fields;
  }
};

struct LocationMapDataContainer : Defaults::Data::IDefinition {
  static constexpr std::string_view kFullTypeName = TypeNames::LocationMapDataContainer;

  // Chapter id to its teleport data.
  std::unordered_map<std::string, LocationMap::ChaptersTeleportData> ChaptersTeleportData;

  static const auto& JsonFields() {
    using namespace TW::RH::Common::Json;
    static const auto fields = TW::RH::Common::Json::MakeFields<LocationMapDataContainer>(
        Field("chaptersTeleportData", &LocationMapDataContainer::ChaptersTeleportData));
    return fields;
  }
};

}  // namespace TW::RH::CoreLogic::LocationMap
