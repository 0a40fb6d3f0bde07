// The field lists of PlayerStatistics's records: the keys their JSON reads and writes use, in order.
#include "Common/Json/JsonFields.h"
#include "CoreLogic/PlayerStatistics/StatisticsManagerState.h"

namespace TW::RH::CoreLogic::PlayerStatistics {

const TW::RH::Common::Json::Fields<StatisticsManagerState>& StatisticsManagerState::JsonFields() {
  using namespace TW::RH::Common::Json;
  using S = StatisticsManagerState;
  static const auto fields = MakeFields<S>(Field("LastKilledByEnemyId", &S::LastKilledByEnemyId),
                                           Field("StatisticsData", &S::StatisticsData),
                                           Field("LastLogIn", &S::LastLogIn, LocalDateTimeConverter{}));
  return fields;
}

}  // namespace TW::RH::CoreLogic::PlayerStatistics
