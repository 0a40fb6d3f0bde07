// The field lists of Stats's records: the keys their JSON reads and writes use, in order.
#include "Common/Json/JsonFields.h"
#include "CoreLogic/Stats/StatData.h"

namespace TW::RH::CoreLogic::Stats {

const Json::Fields<StatData>& StatData::JsonFields() {
  using namespace Json;
  static const auto fields =
      MakeFields<StatData>(Field("stat", &StatData::Stat, EnumByName<Stats::Stat>()),
                           Field("defaultValue", &StatData::DefaultValue), Field("kind", &StatData::Kind));
  return fields;
}

}  // namespace TW::RH::CoreLogic::Stats
