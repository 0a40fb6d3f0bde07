// An upgrade row of the mercenary altar: one level of one trait (offline cap, online cap, places), its
// value at that level, its price in blood essence and the hero level from which it may be bought.
// Member names of the kind are reported as text.
#pragma once

#include <cstdint>

#include "Common/EnumNames.h"
#include "Common/Json/Fields.h"
#include "CoreLogic/Common/Data/Entity.h"

namespace TW::RH::CoreLogic::BattleLogic::Mercenary {

struct AltarUpgradeData : Common::Data::Entity {
  enum class UpgradeType : int32_t { OfflineTimer = 0, OnlineTimer = 1, Roster = 2 };

  UpgradeType Upgrade = UpgradeType::OfflineTimer;
  int32_t UpgradeLevel = 0;
  // Offline minutes and offline cap in steps, online cap in steps, or the number of places.
  int32_t UpgradeValue = 0;
  int64_t Cost = 0;
  int32_t HeroLevel = 0;

  // Keys: CoreLogic/Mercenary/MercenaryFields.cpp
  static const Json::Fields<AltarUpgradeData>& JsonFields();
};

}  // namespace TW::RH::CoreLogic::BattleLogic::Mercenary

namespace TW::RH::Common {

template <>
inline constexpr bool kNamedEnum<CoreLogic::BattleLogic::Mercenary::AltarUpgradeData::UpgradeType> = true;

}  // namespace TW::RH::Common

namespace TW::RH::CoreLogic::BattleLogic::Mercenary {}  // namespace TW::RH::CoreLogic::BattleLogic::Mercenary
