// The timers and counters of the shop's packs, saved inside the shop's record. Apart from it, so that what
// reads a pack's timer does not see the record.
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "Common/Json/Fields.h"

namespace TW::RH::CoreLogic::Shop::State {

struct CrystalPackTimerData {
  int64_t Time = 0;
  int64_t AvailableCount = 0;

  bool operator==(const CrystalPackTimerData&) const = default;
  // Keys: CoreLogic/Shop/ShopFields.cpp
  static const Json::Fields<CrystalPackTimerData>& JsonFields();
};

struct OfferPackTimerData {
  // When the offer's countdown started, ms since 1970 UTC.
  int64_t StartTime = 0;

  bool operator==(const OfferPackTimerData&) const = default;
  // Keys: CoreLogic/Shop/ShopFields.cpp
  static const Json::Fields<OfferPackTimerData>& JsonFields();
};

struct SpecialPackCurrentBoxData {
  std::string BoxName;
  int32_t Count = 0;

  bool operator==(const SpecialPackCurrentBoxData&) const = default;
  // Keys: CoreLogic/Shop/ShopFields.cpp
  static const Json::Fields<SpecialPackCurrentBoxData>& JsonFields();
};

struct SpecialPackTimerData {
  int64_t Time = 0;
  std::map<std::string, SpecialPackCurrentBoxData> Boxes;

  bool operator==(const SpecialPackTimerData&) const = default;
  // Keys: CoreLogic/Shop/ShopFields.cpp
  static const Json::Fields<SpecialPackTimerData>& JsonFields();
};

}  // namespace TW::RH::CoreLogic::Shop::State
