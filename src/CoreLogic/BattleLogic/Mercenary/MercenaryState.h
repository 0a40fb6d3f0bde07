// The saved state of one mercenary: its level, what it gathers per step, its two buffers with their caps,
// its patrolman's damage and the currency it gathers.
#pragma once

#include <cstdint>
#include <string>

#include "Common/Json/Fields.h"
#include "CoreLogic/Currency/CurrencyType.h"

namespace TW::RH::CoreLogic::BattleLogic::Mercenary {

struct MercenaryState {
  // The kind; given when the state is made.
  std::string MercenaryType;
  // 0 = not hired.
  int32_t CurrentLevel = 0;
  // Gathered per step: the sum of the bought steps' collect powers.
  int32_t CollectPower = 0;
  int64_t MaxOfflineCollectSize = 0;
  int64_t OfflineCollect = 0;
  int64_t MaxOnlineCollectSize = 0;
  int64_t OnlineCollect = 0;
  int32_t PatrolmanDamage = 0;
  // Given when the state is made.
  Currency::CurrencyType CollectedCurrency{};

  bool operator==(const MercenaryState&) const = default;

  // Keys: CoreLogic/BattleLogic/BattleLogicFields.cpp
  static const Json::Fields<MercenaryState>& JsonFields();
};

}  // namespace TW::RH::CoreLogic::BattleLogic::Mercenary
