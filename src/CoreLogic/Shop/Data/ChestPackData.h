// A chest of the shop: its prize table, how it opens without paying (free or for an advert, after a wait),
// the key that opens it, its hard-currency price and its guaranteed opening.
#pragma once

#include <cstdint>
#include <string>

#include "Common/EnumNames.h"
#include "Common/Json/JsonFields.h"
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
using WeightTable = TW::RH::Common::OrderedMap<std::string, float>;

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

  static const auto& JsonFields() {
    using namespace TW::RH::Common::Json;
    using D = ChestPackData;
    static const auto fields = Extend<D>(
        Common::Data::Entity::JsonFields(), Field("name", &D::Name), Field("description", &D::Description),
        Field("count", &D::Count), Field("parameters", &D::Parameters), Field("time_delay", &D::TimeDelay),
        Field("free_open_type", &D::FreeOpenType,
              EnumByName<ChestFreeOpenType>()),
        Field("key", &D::Key, EnumByName<ChestKeyType>()),
        Field("is_sale", &D::IsSale), Field("hard_price", &D::HardPrice),
        Field("hard_price_sale", &D::HardPriceSale), Field("analytics_data", &D::AnalyticsData),
        Field("guaranteed_rewards", &D::GuaranteedRewards), Field("guaranteed_count", &D::GuaranteedCount),
        Field("guaranteed_locked_text", &D::GuaranteedLockedText),
        Field("guaranteed_open_text", &D::GuaranteedOpenText), Field("unlock_level", &D::UnlockLevel));
    return fields;
  }
};

}  // namespace TW::RH::CoreLogic::Shop::Data
