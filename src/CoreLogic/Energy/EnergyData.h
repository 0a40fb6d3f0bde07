// The settings of the energy: the start amount, the renewal maximum and period, and the figures of the
// purchase and advertising offers.
#pragma once

#include <cstdint>

#include "Common/Json/Fields.h"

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

  // Keys: CoreLogic/Energy/EnergyFields.cpp
  static const Json::Fields<EnergyData>& JsonFields();
};

}  // namespace TW::RH::CoreLogic::Energy
