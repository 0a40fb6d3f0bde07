// The dungeons as the definitions describe them: their common settings and one row per dungeon.
#pragma once

#include <cstdint>

#include "Common/Json/JsonFields.h"
#include "CoreLogic/Common/Data/Entity.h"

namespace TW::RH::CoreLogic::Dungeons::Data {

struct DungeonsCommonData {
  float IncreasePercent = 0.0f;
  float DecreasePercent = 0.0f;
  float MinPercent = 0.0f;

  static const auto& JsonFields() {
    using namespace TW::RH::Common::Json;
    static const auto fields =
        MakeFields<DungeonsCommonData>(Field("IncreasePercent", &DungeonsCommonData::IncreasePercent),
                                       Field("DecreasePercent", &DungeonsCommonData::DecreasePercent),
                                       Field("MinPercent", &DungeonsCommonData::MinPercent));
    return fields;
  }
};

struct DungeonsData : Common::Data::Entity {
  int64_t Cooldown = 0;
  bool DecreaseStatsOnFail = false;

  static const auto& JsonFields() {
    using namespace TW::RH::Common::Json;
    static const auto fields =
        Extend<DungeonsData>(Common::Data::Entity::JsonFields(), Field("Cooldown", &DungeonsData::Cooldown),
                             Field("DecreaseStatsOnFail", &DungeonsData::DecreaseStatsOnFail));
    return fields;
  }
};

}  // namespace TW::RH::CoreLogic::Dungeons::Data
