// How the battle HUD prices a simple rewarded-video offer from the player's own economy, and whether
// simple offers alternate between soft and hard currency. A record of the definitions document of its own.
#pragma once

#include <cstdint>
#include <string_view>

#include "Common/Json/Fields.h"
#include "CoreLogic/Defaults/Data/IDefinition.h"
#include "CoreLogic/TypeNames.h"

namespace TW::RH::CoreLogic::AdaptiveRV::Data {

struct SimpleAdvertisingRewardSettingsData : Defaults::Data::IDefinition {
  static constexpr std::string_view kFullTypeName = TypeNames::SimpleAdvertisingRewardSettingsData;

  // Alternate soft and hard between simple offers; off, every simple offer is soft.
  bool AutoChangeCurrencyType = false;
  // Multiplies a soft offer while the player has a subscription.
  int32_t MultiplierFromSubscription = 1;
  // Soft offer: BaseSoftAmount + this × the highest average soft currency from enemies.
  float MultiplierFromMaxAverageSoftCurrency = 0.0f;
  int64_t BaseSoftAmount = 0;
  // Hard offer: BaseHardAmount + this fraction (0.05 is 5 %) of the hard currency spent so far.
  float PercentFromTheSpentCurrencyForHard = 0.0f;
  int64_t BaseHardAmount = 0;

  // Keys: CoreLogic/AdaptiveRV/AdaptiveRVFields.cpp
  static const Json::Fields<SimpleAdvertisingRewardSettingsData>& JsonFields();
};

}  // namespace TW::RH::CoreLogic::AdaptiveRV::Data
