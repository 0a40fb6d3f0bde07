// The field lists of FakeMultiplayer's records: the keys their JSON reads and writes use, in order.
#include "Common/Json/JsonFields.h"
#include "CoreLogic/FakeMultiplayer/Data/MultiplayerDataContainer.h"
#include "CoreLogic/FakeMultiplayer/FakeMultiplayerState.h"

namespace TW::RH::CoreLogic::FakeMultiplayer::Data {

// The list is a function-local static: it is built on the first call, once even when threads race
// to it, and then returned by reference. Building it on demand also keeps the call to
// Entity::JsonFields() out of program start-up, where C++ leaves the order between source files
// open. The other lists here work the same way.
const Json::Fields<FakeMultiplayerCommonData>& FakeMultiplayerCommonData::JsonFields() {
  using namespace Json;
  using D = FakeMultiplayerCommonData;
  // Each key is a string of its own beside the member pointer, so renaming a member leaves the
  // JSON alone, while changing a key loses touch with data already written under it.
  static const auto fields = Extend<D>(Entity::JsonFields(), Field("RoundWinRating", &D::RoundWinRating),
                                       Field("RequirementOffset", &D::RequirementOffset),
                                       Field("WinRateBalanceCoefficient", &D::WinRateBalanceCoefficient),
                                       Field("LoseRateBalanceCoefficient", &D::LoseRateBalanceCoefficient),
                                       Field("PlayerNickname", &D::PlayerNickname));
  return fields;
}

const Json::Fields<FakeLeaderboardData>& FakeLeaderboardData::JsonFields() {
  using namespace Json;
  using D = FakeLeaderboardData;
  static const auto fields = Extend<D>(Entity::JsonFields(), Field("Nickname", &D::Nickname),
                                       Field("BaseRating", &D::BaseRating), Field("WinRate", &D::WinRate));
  return fields;
}

const Json::Fields<FakeLeaderboardUpdateData>& FakeLeaderboardUpdateData::JsonFields() {
  using namespace Json;
  using D = FakeLeaderboardUpdateData;
  static const auto fields =
      Extend<D>(Entity::JsonFields(), Field("SecondsAfterUpdate", &D::SecondsAfterUpdate),
                Field("UpdateCount", &D::UpdateCount));
  return fields;
}

const Json::Fields<FakePlayerData>& FakePlayerData::JsonFields() {
  using namespace Json;
  using D = FakePlayerData;
  static const auto fields = Extend<D>(Entity::JsonFields(), Field("AssetName", &D::AssetName),
                                       Field("HealthMultiplier", &D::HealthMultiplier),
                                       Field("DamageMultiplier", &D::DamageMultiplier),
                                       Field("MaxRandomOffset", &D::MaxRandomOffset));
  return fields;
}

// FakeMultiplayerManager compares Rating with the player's rating and hands Reward to the rewards
// manager for conversion.
const Json::Fields<RatingRewardData>& RatingRewardData::JsonFields() {
  using namespace Json;
  using D = RatingRewardData;
  static const auto fields =
      Extend<D>(Entity::JsonFields(), Field("Rating", &D::Rating), Field("Reward", &D::Reward));
  return fields;
}

const Json::Fields<MultiplayerDataContainer>& MultiplayerDataContainer::JsonFields() {
  using namespace Json;
  using C = MultiplayerDataContainer;
  // Keys and members differ here: "fakeLeaderboardData" goes with FakeLeaderboardPlayers.
  // "ratingRewards" is bound to the private ratingRewards_, which this static member function may
  // name. The public RatingRewards, which FakeMultiplayerManager walks as id and row pairs, is not
  // in the list, so this mapping alone does not fill it.
  static const auto fields = MakeFields<C>(
      Field("commonData", &C::CommonData), Field("fakeLeaderboardData", &C::FakeLeaderboardPlayers),
      Field("fakeLeaderboardUpdateData", &C::FakeLeaderboardUpdateData),
      Field("ratingRewards", &C::ratingRewards_), Field("fakePlayersData", &C::FakePlayersData));
  return fields;
}

}  // namespace TW::RH::CoreLogic::FakeMultiplayer::Data

namespace TW::RH::CoreLogic::FakeMultiplayer {

const Json::Fields<FakeMultiplayerState>& FakeMultiplayerState::JsonFields() {
  using namespace Json;
  using S = FakeMultiplayerState;
  // These keys belong to the player's saved record, so an older save stays readable only while
  // they keep their spelling.
  static const auto fields =
      MakeFields<S>(Field("Rating", &S::Rating), Field("NextRewardRequirement", &S::NextRewardRequirement),
                    Field("WinRateBalanceCoefficient", &S::WinRateBalanceCoefficient),
                    Field("LastPlayerHealthCharacteristic", &S::LastPlayerHealthCharacteristic),
                    Field("LastPlayerDamageCharacteristic", &S::LastPlayerDamageCharacteristic));
  return fields;
}

const Json::Fields<LeaderboardPosition>& LeaderboardPosition::JsonFields() {
  using namespace Json;
  using P = LeaderboardPosition;
  // Only the hash identifies a fake player in the save, not the nickname itself. A change to
  // FakeLeaderboardManager::NicknameHash would therefore cut saved positions off from their names.
  static const auto fields = MakeFields<P>(Field("NicknameHash", &P::NicknameHash),
                                           Field("Rating", &P::Rating), Field("WinRate", &P::WinRate));
  return fields;
}

const Json::Fields<FakeLeaderboardState>& FakeLeaderboardState::JsonFields() {
  using namespace Json;
  using S = FakeLeaderboardState;
  static const auto fields = MakeFields<S>(Field("LeaderboardPositions", &S::LeaderboardPositions),
                                           Field("LastUpdateLeaderboardTime", &S::LastUpdateLeaderboardTime));
  return fields;
}

}  // namespace TW::RH::CoreLogic::FakeMultiplayer
