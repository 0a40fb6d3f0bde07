// A row of the stats table, looked up by its stat.
#pragma once

#include "Common/EnumNames.h"
#include "Common/Json/JsonFields.h"
#include "CoreLogic/Stats/Stat.h"

namespace TW::RH::CoreLogic::Stats {

struct StatData {
  Stats::Stat Stat = Stats::Stat::HP;

  static const auto& JsonFields() {
    using namespace TW::RH::Common::Json;
    static const auto fields = MakeFields<StatData>(
        Field("stat", &StatData::Stat, EnumByName(TW::RH::Common::EnumNameTable<Stats::Stat>::kNames)));
    return fields;
  }
};

}  // namespace TW::RH::CoreLogic::Stats
