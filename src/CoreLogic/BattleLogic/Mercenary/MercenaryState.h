// The saved state of one mercenary: its level, what it gathers and into which currency.
#pragma once

#include <cstdint>
#include <string>

#include "CoreLogic/Currency/CurrencyType.h"

namespace TW::RH::CoreLogic::BattleLogic::Mercenary {

struct MercenaryState {
  std::string MercenaryType;
  int32_t CurrentLevel = 0;
  int32_t CollectPower = 0;
  int64_t MaxOfflineCollectSize = 0;
  int64_t OfflineCollect = 0;
  int64_t MaxOnlineCollectSize = 0;
  int64_t OnlineCollect = 0;
  int32_t PatrolmanDamage = 0;
  Currency::CurrencyType CollectedCurrency{};

  bool operator==(const MercenaryState&) const = default;
};

}  // namespace TW::RH::CoreLogic::BattleLogic::Mercenary
