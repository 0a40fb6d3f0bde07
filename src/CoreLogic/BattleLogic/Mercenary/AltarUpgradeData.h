// An upgrade row of the mercenary altar. Only the kind of upgrade is defined so far; member names of
// the kind are reported as text.
#pragma once

#include <array>
#include <cstdint>

#include "Common/EnumNames.h"

namespace TW::RH::CoreLogic::BattleLogic::Mercenary {

struct AltarUpgradeData {
  enum class UpgradeType : int32_t { OfflineTimer = 0, OnlineTimer = 1, Roster = 2 };
};

}  // namespace TW::RH::CoreLogic::BattleLogic::Mercenary

namespace TW::RH::Common {

template <>
struct EnumNameTable<CoreLogic::BattleLogic::Mercenary::AltarUpgradeData::UpgradeType> {
  using E = CoreLogic::BattleLogic::Mercenary::AltarUpgradeData::UpgradeType;
  static constexpr std::array<EnumName<E>, 3> kNames{{
      {E::OfflineTimer, "OfflineTimer"},
      {E::OnlineTimer, "OnlineTimer"},
      {E::Roster, "Roster"},
  }};
};

}  // namespace TW::RH::Common
