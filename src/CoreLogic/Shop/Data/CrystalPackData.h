// One level band of a crystal pack (soft currency): several rows share the pack's id, each up to its
// hero level, in table order. Opened for hard currency, an advert or for free, restocked every `Time` hours.
#pragma once

#include <cstdint>
#include <string>

#include "Common/EnumNames.h"
#include "Common/Json/Fields.h"
#include "CoreLogic/Common/Data/Entity.h"

namespace TW::RH::CoreLogic::Shop::Data {

enum class CrystalOpenType : int32_t { Hard = 0, Ads = 1, Free = 2 };

}  // namespace TW::RH::CoreLogic::Shop::Data

namespace TW::RH::Common {

template <>
inline constexpr bool kNamedEnum<CoreLogic::Shop::Data::CrystalOpenType> = true;

}  // namespace TW::RH::Common

namespace TW::RH::CoreLogic::Shop::Data {

struct CrystalPackData : Common::Data::Entity {
  std::string BaseDescription{};
  std::string Description{};
  std::string Icon{};
  std::string IconConfirm{};
  // The highest hero level of the band.
  int32_t PlayerLevel{};
  // Soft currency while no time-reward talent is active.
  int64_t BaseSoftReward{};
  // Hours: the restock period, and a factor of the talent-based reward.
  int32_t Time{};
  int32_t HardPrice{};
  int32_t AnalyticsIndex{};
  CrystalOpenType OpenType{};
  int32_t MaxOpen{};

  // Keys: CoreLogic/Shop/ShopFields.cpp
  static const Json::Fields<CrystalPackData>& JsonFields();
};

}  // namespace TW::RH::CoreLogic::Shop::Data
