// The field lists of Traps's records: the keys their JSON reads and writes use, in order.
#include "Common/Json/JsonFields.h"
#include "Engine/ObjectReference.h"
#include "ScenicLogic/Battle/Entities/Traps/CycleMovingTrap.h"
#include "ScenicLogic/Battle/Entities/Traps/TrapBlade.h"

namespace TW::RH::ScenicLogic::Battle::Entities::Traps {

const Json::Fields<CycleMovingTrap>& CycleMovingTrap::JsonFields() {
  using namespace Json;
  static const auto fields = MakeFields<CycleMovingTrap>(Field("_speed", &CycleMovingTrap::speed_));
  return fields;
}

const Json::Fields<TrapBlade>& TrapBlade::JsonFields() {
  using namespace Json;
  static const auto fields =
      MakeFields<TrapBlade>(Field("_damage", &TrapBlade::damage_), Field("_period", &TrapBlade::period_));
  return fields;
}

}  // namespace TW::RH::ScenicLogic::Battle::Entities::Traps
