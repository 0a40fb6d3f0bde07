// The field lists of PlayerStatistics's records: the keys their JSON reads and writes use, in order.
#include "Common/Json/JsonFields.h"
#include "CoreLogic/PlayerStatistics/StatisticsManagerState.h"

namespace TW::RH::CoreLogic::PlayerStatistics {

const Json::Fields<StatisticsManagerState>& StatisticsManagerState::JsonFields() {
  using namespace Json;
  using S = StatisticsManagerState;
  static const auto fields = MakeFields<S>(Field("LastKilledByEnemyId", &S::LastKilledByEnemyId),
                                           Field("StatisticsData", &S::StatisticsData),
                                           Field("LastLogIn", &S::LastLogIn, LocalDateTimeConverter{}));
  return fields;
}

}  // namespace TW::RH::CoreLogic::PlayerStatistics
