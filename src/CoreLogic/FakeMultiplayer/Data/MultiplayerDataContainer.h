// The simulated arena's definitions: the rating rules, the fake players of the leaderboard with their
// start ratings and win rates, how many matches they play after how long, the rating rewards, and the
// bot templates a duel is fought against.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "Common/Json/Fields.h"
#include "Common/OrderedMap.h"
#include "CoreLogic/Common/Data/Entity.h"
#include "CoreLogic/Defaults/Data/IDefinition.h"
#include "CoreLogic/Defaults/Data/TableBuilding.h"
#include "CoreLogic/TypeNames.h"

namespace TW::RH::CoreLogic::FakeMultiplayer::Data {

struct FakeMultiplayerCommonData : CoreLogic::Common::Data::Entity {
  // Rating won by a victory and lost by a defeat.
  int32_t RoundWinRating = 0;
  // Step between two rating rewards.
  int32_t RequirementOffset = 0;
  float WinRateBalanceCoefficient = 1.0f;
  float LoseRateBalanceCoefficient = 1.0f;
  std::string PlayerNickname;

  // Keys: CoreLogic/FakeMultiplayer/FakeMultiplayerFields.cpp
  static const Json::Fields<FakeMultiplayerCommonData>& JsonFields();
};

struct FakeLeaderboardData : CoreLogic::Common::Data::Entity {
  std::string Nickname;
  int32_t BaseRating = 0;
  // Chance, 0 to 1, to win a simulated match.
  float WinRate = 0.0f;

  // Keys: CoreLogic/FakeMultiplayer/FakeMultiplayerFields.cpp
  static const Json::Fields<FakeLeaderboardData>& JsonFields();
};

struct FakeLeaderboardUpdateData : CoreLogic::Common::Data::Entity {
  int32_t SecondsAfterUpdate = 0;
  int32_t UpdateCount = 0;

  // Keys: CoreLogic/FakeMultiplayer/FakeMultiplayerFields.cpp
  static const Json::Fields<FakeLeaderboardUpdateData>& JsonFields();
};

struct FakePlayerData : CoreLogic::Common::Data::Entity {
  // Enemy id of the bot spawned for a duel.
  std::string AssetName;
  float HealthMultiplier = 1.0f;
  float DamageMultiplier = 1.0f;
  // Half-width of the bot's random strength factor.
  float MaxRandomOffset = 0.0f;

  // Keys: CoreLogic/FakeMultiplayer/FakeMultiplayerFields.cpp
  static const Json::Fields<FakePlayerData>& JsonFields();
};

struct RatingRewardData : CoreLogic::Common::Data::Entity {
  int32_t Rating = 0;
  // Reward key to amount.
  OrderedMap<std::string, int32_t> Reward;

  // Keys: CoreLogic/FakeMultiplayer/FakeMultiplayerFields.cpp
  static const Json::Fields<RatingRewardData>& JsonFields();
};

class MultiplayerDataContainer : public Defaults::Data::IDefinition {
 public:
  static constexpr std::string_view kFullTypeName = TypeNames::MultiplayerDataContainer;

  FakeMultiplayerCommonData CommonData;
  // In definition order.
  std::vector<FakeLeaderboardData> FakeLeaderboardPlayers;
  std::vector<FakeLeaderboardUpdateData> FakeLeaderboardUpdateData;
  std::vector<FakePlayerData> FakePlayersData;
  // By id, in the order the ids first appear; a later row of an id replaces the earlier.
  OrderedMap<std::string, RatingRewardData> RatingRewards;

  void AfterJsonRead();

  // Keys: CoreLogic/FakeMultiplayer/FakeMultiplayerFields.cpp
  static const Json::Fields<MultiplayerDataContainer>& JsonFields();

 private:
  Defaults::Data::RowList<RatingRewardData> ratingRewards_;
};

}  // namespace TW::RH::CoreLogic::FakeMultiplayer::Data
