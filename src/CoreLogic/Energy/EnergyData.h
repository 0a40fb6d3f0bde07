// The settings of the energy: the start amount, the renewal maximum and period, and the figures of the
// purchase and advertising offers.
#pragma once

#include <cstdint>

#include "Common/Json/JsonFields.h"

namespace TW::RH::CoreLogic::Energy {

struct EnergyData {
  int32_t StartEnergy = 0;
  int32_t MaxRenewableEnergy = 0;
  // Seconds per renewed unit.
  int32_t EnergyRenewTime = 0;
  int32_t EnergyGoldCost = 0;
  int32_t EnergyGoldAmount = 0;
  // Advertising views allowed per day.
  int32_t EnergyADCount = 0;
  int32_t EnergyADAmount = 0;

  static const auto& JsonFields() {
    using namespace TW::RH::Common::Json;
    using D = EnergyData;
    static const auto fields = MakeFields<D>(
        Field("startEnergy", &D::StartEnergy), Field("maxRenewableEnergy", &D::MaxRenewableEnergy),
        Field("energyRenewTime", &D::EnergyRenewTime), Field("energyGoldCost", &D::EnergyGoldCost),
        Field("energyGoldAmount", &D::EnergyGoldAmount), Field("energyADCount", &D::EnergyADCount),
        Field("energyADAmount", &D::EnergyADAmount));
    return fields;
  }
};

}  // namespace TW::RH::CoreLogic::Energy
