// A row of the stats table, looked up by its stat.
#pragma once

#include "Common/Json/JsonFields.h"
#include "CoreLogic/Common/Converters/NamedEnumConverter.h"
#include "CoreLogic/Stats/Stat.h"

namespace TW::RH::CoreLogic::Stats {

struct StatData {
  Stats::Stat Stat = Stats::Stat::HP;

  static const auto& JsonFields() {
    using namespace TW::RH::Common::Json;
    static const auto fields =
        MakeFields<StatData>(Field("stat", &StatData::Stat, Common::Converters::NamedEnumConverter<Stats::Stat>{}));
    return fields;
  }
};

}  // namespace TW::RH::CoreLogic::Stats
