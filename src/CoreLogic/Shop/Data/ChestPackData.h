// A chest of the shop: its prize table, how it opens without paying (free or for an advert, after a wait),
// the key that opens it, its hard-currency price and its guaranteed opening.
#pragma once

#include <cstdint>
#include <string>

#include "Common/EnumNames.h"
#include "Common/Json/Fields.h"
#include "Common/OrderedMap.h"
#include "CoreLogic/Common/Data/Entity.h"
#include "CoreLogic/Shop/ChestKeyType.h"

namespace TW::RH::CoreLogic::Shop::Data {

enum class ChestFreeOpenType : int32_t { None = 0, Ads = 1, Free = 2 };

}  // namespace TW::RH::CoreLogic::Shop::Data

namespace TW::RH::Common {

template <>
inline constexpr bool kNamedEnum<CoreLogic::Shop::Data::ChestFreeOpenType> = true;

}  // namespace TW::RH::Common

namespace TW::RH::CoreLogic::Shop::Data {

// Reward id -> weight, in the order of the definitions row (the roll walks it in that order).
using WeightTable = OrderedMap<std::string, float>;

struct ChestPackData : Common::Data::Entity {
  std::string Name{};
  std::string Description{};
  int32_t Count{};
  WeightTable Parameters{};
  // Minutes between two free or advertised openings.
  int32_t TimeDelay{};
  ChestFreeOpenType FreeOpenType{};
  ChestKeyType Key{};
  int32_t IsSale{};
  int32_t HardPrice{};
  int32_t HardPriceSale{};
  std::string AnalyticsData{};
  WeightTable GuaranteedRewards{};
  int32_t GuaranteedCount{};
  std::string GuaranteedLockedText{};
  std::string GuaranteedOpenText{};
  int32_t UnlockLevel{};

  // Keys: CoreLogic/Shop/ShopFields.cpp
  static const Json::Fields<ChestPackData>& JsonFields();
};

}  // namespace TW::RH::CoreLogic::Shop::Data
