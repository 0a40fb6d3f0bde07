// The simulated arena's definitions: the rating rules, the fake players of the leaderboard with their
// start ratings and win rates, how many matches they play after how long, the rating rewards, and the
// bot templates a duel is fought against.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "Common/Json/JsonFields.h"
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

  static const auto& JsonFields() {
    using namespace TW::RH::Common::Json;
    using D = FakeMultiplayerCommonData;
    static const auto fields =
        Extend<D>(Entity::JsonFields(), Field("RoundWinRating", &D::RoundWinRating),
                  Field("RequirementOffset", &D::RequirementOffset),
                  Field("WinRateBalanceCoefficient", &D::WinRateBalanceCoefficient),
                  Field("LoseRateBalanceCoefficient", &D::LoseRateBalanceCoefficient),
                  Field("PlayerNickname", &D::PlayerNickname));
    return fields;
  }
};

struct FakeLeaderboardData : CoreLogic::Common::Data::Entity {
  std::string Nickname;
  int32_t BaseRating = 0;
  // Chance, 0 to 1, to win a simulated match.
  float WinRate = 0.0f;

  static const auto& JsonFields() {
    using namespace TW::RH::Common::Json;
    using D = FakeLeaderboardData;
    static const auto fields = Extend<D>(Entity::JsonFields(), Field("Nickname", &D::Nickname),
                                         Field("BaseRating", &D::BaseRating), Field("WinRate", &D::WinRate));
    return fields;
  }
};

struct FakeLeaderboardUpdateData : CoreLogic::Common::Data::Entity {
  int32_t SecondsAfterUpdate = 0;
  int32_t UpdateCount = 0;

  static const auto& JsonFields() {
    using namespace TW::RH::Common::Json;
    using D = FakeLeaderboardUpdateData;
    static const auto fields = Extend<D>(Entity::JsonFields(), Field("SecondsAfterUpdate", &D::SecondsAfterUpdate),
                                         Field("UpdateCount", &D::UpdateCount));
    return fields;
  }
};

struct FakePlayerData : CoreLogic::Common::Data::Entity {
  // Enemy id of the bot spawned for a duel.
  std::string AssetName;
  float HealthMultiplier = 1.0f;
  float DamageMultiplier = 1.0f;
  // Half-width of the bot's random strength factor.
  float MaxRandomOffset = 0.0f;

  static const auto& JsonFields() {
    using namespace TW::RH::Common::Json;
    using D = FakePlayerData;
    static const auto fields =
        Extend<D>(Entity::JsonFields(), Field("AssetName", &D::AssetName), Field("HealthMultiplier", &D::HealthMultiplier),
                  Field("DamageMultiplier", &D::DamageMultiplier), Field("MaxRandomOffset", &D::MaxRandomOffset));
    return fields;
  }
};

struct RatingRewardData : CoreLogic::Common::Data::Entity {
  int32_t Rating = 0;
  // Reward key to amount.
  TW::RH::Common::OrderedMap<std::string, int32_t> Reward;

  static const auto& JsonFields() {
    using namespace TW::RH::Common::Json;
    using D = RatingRewardData;
    static const auto fields =
        Extend<D>(Entity::JsonFields(), Field("Rating", &D::Rating), Field("Reward", &D::Reward));
    return fields;
  }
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
  TW::RH::Common::OrderedMap<std::string, RatingRewardData> RatingRewards;

  void AfterJsonRead();

  static const auto& JsonFields() {
    using namespace TW::RH::Common::Json;
    using C = MultiplayerDataContainer;
    static const auto fields = MakeFields<C>(
        Field("commonData", &C::CommonData), Field("fakeLeaderboardData", &C::FakeLeaderboardPlayers),
        Field("fakeLeaderboardUpdateData", &C::FakeLeaderboardUpdateData), Field("ratingRewards", &C::ratingRewards_),
        Field("fakePlayersData", &C::FakePlayersData));
    return fields;
  }

 private:
  Defaults::Data::RowList<RatingRewardData> ratingRewards_;
};

}  // namespace TW::RH::CoreLogic::FakeMultiplayer::Data
