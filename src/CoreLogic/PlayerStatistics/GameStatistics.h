// The kinds of lifetime counters. The values are part of the saved counter keys: never renumber them.
#pragma once

#include <cstdint>
#include <string_view>

#include "Common/EnumNames.h"

namespace TW::RH::CoreLogic::PlayerStatistics {

enum class GameStatistics : int32_t {
  KillMonster = 0,
  KillBoss = 1,
  UpgradeEquipment = 2,
  UpgradeHero = 3,
  UnlockHero = 4,
  ArenaGames = 5,
  ChestOpened = 6,
  RouletteSpins = 7,
  WatchAds = 8,
  Level = 9,
  MercenaryLevel = 10,
  NpcSummoned = 11,
  ItemDismantled = 12,
  ItemUpgraded = 13,
  StatsUpgraded = 14,
  KilledBy = 15,
  LogIn = 16,
  ItemMerged = 17,
  HardCurrencySpent = 18,
  HardCurrencyBought = 19,
  WatchRV = 20,
  EnterDungeon = 21,
};

inline constexpr int32_t kGameStatisticsCount = 22;

// The member's name ("KillMonster"); "?" for a value outside the list.
[[nodiscard]] inline std::string_view GameStatisticsName(GameStatistics kind) {
  return TW::RH::Common::EnumToString(kind, "?");
}

}  // namespace TW::RH::CoreLogic::PlayerStatistics
