// The field lists of Energy's records: the keys their JSON reads and writes use, in order.
#include "Common/Json/JsonFields.h"
#include "CoreLogic/Energy/EnergyData.h"
#include "CoreLogic/Energy/EnergyManager.h"

namespace TW::RH::CoreLogic::Energy {

// These keys belong to the definitions document and start in lower case, unlike those of the saved
// state below; the spelling has to match each document.
const Json::Fields<EnergyData>& EnergyData::JsonFields() {
  using namespace Json;
  using D = EnergyData;
  static const auto fields = MakeFields<D>(
      Field("startEnergy", &D::StartEnergy), Field("maxRenewableEnergy", &D::MaxRenewableEnergy),
      Field("energyRenewTime", &D::EnergyRenewTime), Field("energyGoldCost", &D::EnergyGoldCost),
      Field("energyGoldAmount", &D::EnergyGoldAmount), Field("energyADCount", &D::EnergyADCount),
      Field("energyADAmount", &D::EnergyADAmount));
  return fields;
}

// RenewTime is saved as a point in time, not as time left, which is what lets TryToRenewEnergy
// count the periods that passed while the game was closed.
const Json::Fields<EnergyState>& EnergyState::JsonFields() {
  using namespace Json;
  static const auto fields = MakeFields<EnergyState>(Field("Energy", &EnergyState::Energy),
                                                     Field("RenewTime", &EnergyState::RenewTime),
                                                     Field("AdViews", &EnergyState::AdViews));
  return fields;
}

}  // namespace TW::RH::CoreLogic::Energy
