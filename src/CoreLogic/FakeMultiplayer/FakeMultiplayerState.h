// The saved records of the simulated arena: the player's rating with the bot balance, and the fake
// players' leaderboard.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "Common/Json/Fields.h"
#include "CoreLogic/StateLoading/JsonState.h"

namespace TW::RH::CoreLogic::FakeMultiplayer {

struct FakeMultiplayerState : StateLoading::JsonState<FakeMultiplayerState> {
  static constexpr std::string_view kFullTypeName = "CoreLogic.FakeMultiplayer.FakeMultiplayerState";

  // Never below 0.
  int32_t Rating = 0;
  int32_t NextRewardRequirement = 0;
  // The product of the balance factors of every past duel.
  float WinRateBalanceCoefficient = 1.0f;
  // The hero's base health and damage at the end of the last duel.
  float LastPlayerHealthCharacteristic = 600.0f;
  float LastPlayerDamageCharacteristic = 200.0f;

  // Keys: CoreLogic/FakeMultiplayer/FakeMultiplayerFields.cpp
  static const Json::Fields<FakeMultiplayerState>& JsonFields();
};

struct LeaderboardPosition {
  int32_t NicknameHash = 0;
  int32_t Rating = 0;
  float WinRate = 0.0f;

  bool operator==(const LeaderboardPosition&) const = default;

  // Keys: CoreLogic/FakeMultiplayer/FakeMultiplayerFields.cpp
  static const Json::Fields<LeaderboardPosition>& JsonFields();
};

struct FakeLeaderboardState : StateLoading::JsonState<FakeLeaderboardState> {
  static constexpr std::string_view kFullTypeName = "CoreLogic.FakeMultiplayer.FakeLeaderboardState";

  // One per fake player, in the order of the definitions when the record was made.
  std::vector<LeaderboardPosition> LeaderboardPositions;
  // Ms since 1970 UTC of the record's making or of the last update.
  int64_t LastUpdateLeaderboardTime = 0;

  // Keys: CoreLogic/FakeMultiplayer/FakeMultiplayerFields.cpp
  static const Json::Fields<FakeLeaderboardState>& JsonFields();
};

}  // namespace TW::RH::CoreLogic::FakeMultiplayer
