// The settings of resurrection: how long the revive window waits, the hard-currency price of one
// revival, and the revivals for a rewarded advert each day.
#pragma once

#include <cstdint>

#include "Common/Json/JsonFields.h"

namespace TW::RH::CoreLogic::BattleLogic {

struct ResurrectionData {
  // Seconds the revive window waits for a decision.
  float DecisionTime = 0.0f;
  int32_t HardPrice = 0;
  int32_t AdViewsPerDay = 0;

  static const auto& JsonFields() {
    using namespace TW::RH::Common::Json;
    using D = ResurrectionData;
    static const auto fields =
        MakeFields<D>(Field("decision_time", &D::DecisionTime), Field("hard_price", &D::HardPrice),
                      Field("ad_views_per_day", &D::AdViewsPerDay));
    return fields;
  }
};

}  // namespace TW::RH::CoreLogic::BattleLogic
